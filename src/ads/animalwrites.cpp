#include "ads/animalwrites.h"

#include "ads/adsdocument.h"
#include "ads/animalmodifier.h"
#include "database/sqlslicedwork.h"
#include "logging/debuglogger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

int AnimalSlicedWrites::animalCount(const QDomDocument& document)
{
    // Down the animals only: a search of the whole tree costs as much as a
    // turn of the loop on the unit for a large document.
    int count = 0;
    const QDomElement body = document.documentElement();
    for (QDomElement animals = body.firstChildElement(ADSDocument::kAnimals); !animals.isNull();
         animals = animals.nextSiblingElement(ADSDocument::kAnimals)) {
        for (QDomElement animal = animals.firstChildElement(ADSDocument::kAnimal); !animal.isNull();
             animal = animal.nextSiblingElement(ADSDocument::kAnimal))
            ++count;
    }
    return count;
}

AnimalSlicedWrites::AnimalSlicedWrites(const char* caller)
    : m_caller(caller)
{
    m_steps.start();
}

void AnimalSlicedWrites::step()
{
    AnimalModifier::turnLoopInSteps(&m_steps, false);
}

int AnimalSlicedWrites::run(int count, const std::function<int(int)>& unit, int failure,
                            const std::function<void()>& committed)
{
    SqlSlicedWork work(QString::fromLatin1(m_caller));
    // The checks' last step and the first slice would make one long turn.
    AnimalModifier::turnLoopInSteps(&m_steps, true);
    int inSlice = 0;
    const auto undo = [&](int code) {
        work.rollback();
        return code;
    };
    for (int i = 0; i < count; ++i) {
        if (!work.ownsTransaction()) {
            work.begin();
            // A failure could not be undone whole inside another transaction.
            if (!work.ownsTransaction()) {
                QLOG(Log::Error | Log::Data) << m_caller << "- no transaction for a slice";
                return failure;
            }
        }
        const int code = unit(i);
        if (code != 0)
            return undo(code);
        ++inSlice;
        if (i + 1 < count && work.isSliceUsedUp()) {
            if (!work.commit())
                return failure;
            m_written += inSlice;
            inSlice = 0;
            if (committed)
                committed();
            work.turnLoop();
            m_steps.start();
        }
    }
    if (!work.commit())
        return failure;
    m_written += inSlice;
    if (committed)
        committed();
    return 0;
}
