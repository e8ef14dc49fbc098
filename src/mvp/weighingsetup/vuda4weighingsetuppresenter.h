#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class AdvancedWeighingSetupWdiget;
class Vuda4WeighingSetupModel;

// Runs the advanced weighing page over the Vuda4 model: each row's editor
// shows the current set's value of its parameter, and every edit goes to the
// model at once (and through it to the engine); the model's value is written
// back in the page's format, floats at six significant digits.
class Vuda4WeighingSetupPresenter : public QObject
{
    Q_OBJECT

public:
    enum class Kind { UnsignedShort, Float, Flag };

    // One parameter row: its label, its editor's kind, and how the model
    // reads and takes its value.
    struct Row
    {
        QString label;
        Kind kind;
        std::function<QVariant(const Vuda4WeighingSetupModel&)> read;
        std::function<void(Vuda4WeighingSetupModel&, const QVariant&)> write;
    };

    Vuda4WeighingSetupPresenter(AdvancedWeighingSetupWdiget* view, QObject* parent);

    // The thirteen parameter rows in page order.
    static const QVector<Row>& rows();

    void initialiseView();
    void refreshAllFieldsExceptVuda4Index();
    void vuda4IndexChangedFromView();
    // The row's editor changed: its value goes to the model.
    void parameterChangedFromView(int row);

private slots:
    void eh_vuda4IndexChangedFromModel();

private:
    // Writes the model's value of the row into its editor.
    void parameterChangedFromModel(int row);

    AdvancedWeighingSetupWdiget* m_view;
    Vuda4WeighingSetupModel* m_model = nullptr;
};
