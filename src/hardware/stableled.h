#pragma once

#include <QObject>

// The weight-stable lamp on pin 63; one instance, switched by the weighing
// screen.
class StableLed : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPin = 63;

    static StableLed* Initialise(QObject* parent);
    ~StableLed() override;

    // Writes the pin only when the state changes.
    void setValue(bool on);
    bool getValue() const { return m_on; }

    static StableLed* m_instance;

private:
    explicit StableLed(QObject* parent);

    bool m_on = false;
};
