#include "mvp/weighthistogram/weighthistogramwidget.h"

#include "customwidgets/customhistogram.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

constexpr int kStepOneUpTo = 10;

} // namespace

WeightHistogramWidget::WeightHistogramWidget(QWidget* parent)
    : QWidget(parent)
{
    QString weightTitle = QCoreApplication::translate("Session_Summary", "Weight", "Chart");
    if (Singleton<QuorvelApp>::exists()) {
        const FieldPtr weight =
            Singleton<QuorvelApp>::instance().fieldManager()->getField(WeightTableModel::kWeightColumnName, true);
        if (weight && !weight->units().isEmpty())
            weightTitle += QStringLiteral(" (") + weight->units() + QStringLiteral(")");
    }
    m_chart = new CustomHistogram(weightTitle, QCoreApplication::translate("Session_Summary", "Count", "Chart"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart);
    m_presenter = new WeightHistogramPresenter(this, this);
}

void WeightHistogramWidget::showNewData(const QVector<double>& edges, const QVector<double>& counts, int top)
{
    if (m_chart)
        m_chart->populateData(edges, counts, top, top <= kStepOneUpTo ? 1 : 0);
}
