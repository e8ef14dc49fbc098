#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class IMoveAnimalModel;
class IMoveAnimalWidget;
class MainWindow;

// Sets the move screen up for the model's mode, keeps "Move" enabled only
// while a move can start, and runs the move (making the new session first
// when asked for one).
class MoveAnimalPresenter : public QObject
{
    Q_OBJECT

public:
    MoveAnimalPresenter(IMoveAnimalWidget* view, IMoveAnimalModel* model, QObject* parent);
    ~MoveAnimalPresenter() override;

    void initialiseView();
    // True when every record moved; a new session made for a failed move is
    // deleted again and the previous session is current again.
    bool moveAnimalRequest();
    QString getTargetSessionName() const;
    // Why the move would relabel weights (the model's unitsRefusal); empty
    // when it may go.
    QString unitsRefusal() const;
    bool canMove() const;
    IMoveAnimalModel* model() const { return m_model; }

public slots:
    void eh_targetSessionIdChangedFromView(qint64 id);
    void eh_targetSessionNameChangedFromView(QString name);

private:
    void updateSoftkeys();

    IMoveAnimalWidget* m_view;
    IMoveAnimalModel* m_model;
    MainWindow* m_mainWindow = nullptr;
};
