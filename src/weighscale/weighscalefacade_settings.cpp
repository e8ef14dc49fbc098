// The facade's settings element "WeighScale": the factory calibration, the
// zero state, the last connected cell code and the user's cell records, all
// kept in the calibration store and handed to the engine after every load.
#include "weighscale/weighscalefacade.h"

#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "settings/favouritecontainer.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <cmath>
#include <limits>

namespace {

// Significant digits, not decimals: a sensitivity of 1.2345678 is written as 1.23457. Values read
// back can therefore differ slightly from those in the engine before the save.
constexpr int kFacadeSettingsSensitivityDigits = 6;
constexpr int kFacadeSettingsHex = 16;
constexpr int kFacadeSettingsLastCellCode = 255;
// The window for a sensitivity read from a document. Its lower end is above zero, so 0 and
// negative values never get into a cell record.
constexpr float kFacadeSettingsMinimumSensitivity = 0.000001f;
constexpr float kFacadeSettingsMaximumSensitivity = 1000.0f;
constexpr quint16 kFacadeSettingsMinimumFullScale = 2;

QString facadeSettingsFlag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void facadeSettingsAppend(QDomElement& parent, QDomDocument& document, const QString& name, QString text)
{
    QDomElement element = document.createElement(name);
    // Text is escaped here and unescaped in facadeSettingsText. The two must stay a pair, or saved
    // values would come back changed.
    element.appendChild(document.createTextNode(FavouriteClient::escape(text)));
    parent.appendChild(element);
}

QString facadeSettingsText(const QDomElement& element)
{
    QString text = element.text();
    return FavouriteClient::unescape(text);
}

void facadeSettingsRefuse(const QString& name, const QString& text)
{
    QLOG(Log::Warning | Log::Scale) << "WeighScaleFacade::load - value refused:" << name << text;
}

// An integer of the element, kept only when it lies from first to last.
bool facadeSettingsReadInt(const QDomElement& element, qint64 first, qint64 last, qint64* value)
{
    bool ok = false;
    const QString text = facadeSettingsText(element);
    // Only a whole decimal number is accepted: "12.5", "0x10" and an empty text all fail. On any
    // failure the caller's value is left alone, so callers must store it only after a true result.
    const qint64 read = text.toLongLong(&ok, 10);
    if (!ok || read < first || read > last) {
        facadeSettingsRefuse(element.tagName(), text);
        return false;
    }
    *value = read;
    return true;
}

} // namespace

QMap<QString, QString> WeighScaleFacade::calibrationValues(const QDomElement& root)
{
    // The result is a flat map, so two documents can be compared value by value. Factory values go
    // in under their own tag name, cell values under the cell code, a slash and the tag name. If a
    // key occurs twice, the later value replaces the earlier one.
    QMap<QString, QString> values;
    const QDomElement factory = root.firstChildElement(kFactoryCalibration);
    // Just the two factory results are taken. The current zero, the initial zero, the tare and the
    // last cell code are left out, so a difference in them does not count as another calibration.
    for (const QString& name : {kZero_mVpV, kTwo_mVpV}) {
        const QDomElement element = factory.firstChildElement(name);
        if (!element.isNull())
            values.insert(name, element.text().trimmed());
    }
    const QDomElement table = root.firstChildElement(kLoadCellCalibrationTable);
    for (QDomElement cell = table.firstChildElement(kCellCode); !cell.isNull();
         cell = cell.nextSiblingElement(kCellCode)) {
        // Lower case matches the form that save writes, so a document with "0x1F" is compared with
        // the same cell as one with "0x1f".
        const QString code = cell.attribute(kCellCodeId).toLower();
        for (QDomElement child = cell.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            values.insert(code + QLatin1Char('/') + child.tagName(), child.text().trimmed());
    }
    return values;
}

bool WeighScaleFacade::multiSpanCalOn() const
{
    // Without an application object the answer is false. Favourites then neither save nor load
    // cell records.
    return Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().weighingSetupModel()->multiSpanCal();
}

void WeighScaleFacade::refreshStoreFromEngine()
{
    // An engine that has no zero yet (not started, or its zero record never
    // filled) leaves the stored zero as it is: a document written now must
    // not carry "no zero" over the unit's real one.
    if (WeighScalePortPrivate::ZERO_HasValidZero()) {
        // The four values describe one zero and are copied together, so the store does not mix
        // parts of an old zero with a new one.
        m_calibration->setCurrentZero(WeighScalePortPrivate::ZEROData.CurrentZero);
        m_calibration->setInitialZero(WeighScalePortPrivate::ZEROData.InitialZero);
        m_calibration->setCurrentTare(WeighScalePortPrivate::ZEROData.Tare);
        m_calibration->setZeroTaken(WeighScalePortPrivate::ZERO_ZeroTaken);
    } else {
        QLOG(Log::Warning | Log::Scale) << "WeighScaleFacade::refreshStoreFromEngine - the engine has no zero; the"
                                        << "stored zero" << m_calibration->currentZero() << "is kept";
    }
    // Copied in both cases, because the cell code does not depend on whether the engine has a
    // zero.
    m_calibration->setLastConnectedCellCode(WeighScalePortPrivate::LastConnectedCellCode());
}

bool WeighScaleFacade::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    // Runs ahead of the favourite test, so the store is brought up to date even when nothing is
    // written. What follows reads from the store and not from the engine.
    refreshStoreFromEngine();
    // Leaving the element out of a favourite is a normal outcome, not a failure, hence the true.
    if (isFavourite && !multiSpanCalOn())
        return true;
    const WeighScalePortPrivate::CalibSettings& store = *m_calibration;
    QDomElement root = document.createElement(kRootNode);
    QDomElement factory = document.createElement(kFactoryCalibration);
    // A factory calibration that neither the EEPROM nor the document held
    // (0, or out of its window) is no value: it is left out rather than
    // written as one.
    if (WeighScalePortPrivate::CALIB_Cal0InWindow(quint32(store.zero())))
        facadeSettingsAppend(factory, document, kZero_mVpV, QString::number(store.zero()));
    if (WeighScalePortPrivate::CALIB_Cal02InWindow(quint32(store.span())))
        facadeSettingsAppend(factory, document, kTwo_mVpV, QString::number(store.span()));
    facadeSettingsAppend(factory, document, kCurrentZero, QString::number(store.currentZero()));
    facadeSettingsAppend(factory, document, kInitialZero, QString::number(store.initialZero()));
    facadeSettingsAppend(factory, document, kCurrentTare, QString::number(store.currentTare()));
    facadeSettingsAppend(factory, document, kZeroTaken, facadeSettingsFlag(store.zeroTaken()));
    // Written in hexadecimal without a prefix, while the cell ids below carry "0x": code 31
    // becomes "1f" here and "0x1f" there. The loading code reads both as base 16.
    facadeSettingsAppend(
        factory, document, kLastConnectedCellCode, QString::number(store.lastConnectedCellCode(), kFacadeSettingsHex));

    QDomElement table = document.createElement(kLoadCellCalibrationTable);
    // Every row of the store is written, not only those flagged as modified or span calibrated.
    for (int row = 0; row < store.nrows(); ++row) {
        const WeighScalePortPrivate::CELLTABL_tCellProperties r = store.getCellData(row);
        QDomElement cell = document.createElement(kCellCode);
        cell.setAttribute(kCellCodeId, QStringLiteral("0x") + QString::number(r.CellCode, kFacadeSettingsHex));
        facadeSettingsAppend(cell, document, kFullScaleDivisionskg, QString::number(r.FullScaleDivisionskg));
        facadeSettingsAppend(cell, document, kFullScaleDivisionslb, QString::number(r.FullScaleDivisionslb));
        facadeSettingsAppend(
            cell, document, kPlatformAllowanceDivisionskg, QString::number(r.PlatformAllowanceDivisionskg));
        facadeSettingsAppend(
            cell, document, kPlatformAllowanceDivisionslb, QString::number(r.PlatformAllowanceDivisionslb));
        // The general format with six significant digits switches to an exponent for very small
        // values, which the float conversion in readCellRecord also understands.
        facadeSettingsAppend(cell, document, kSensitivitymVpV,
            QString::number(double(r.SensitivitymVpV), 'g', kFacadeSettingsSensitivityDigits));
        facadeSettingsAppend(cell, document, kNominalResolutionCodekg, QString::number(r.NominalResolutionCodekg));
        facadeSettingsAppend(cell, document, kAutoRange, facadeSettingsFlag(r.AutoRange));
        facadeSettingsAppend(cell, document, kFineModeValid, facadeSettingsFlag(r.FineModeValid));
        facadeSettingsAppend(cell, document, kFastModeValid, facadeSettingsFlag(r.FastModeValid));
        facadeSettingsAppend(cell, document, kSpanCalibrated, facadeSettingsFlag(r.SpanCalibrated));
        facadeSettingsAppend(cell, document, kSensitivityUnits, facadeSettingsFlag(r.SensitivityUnits));
        facadeSettingsAppend(cell, document, kModified, facadeSettingsFlag(r.Modified));
        facadeSettingsAppend(cell, document, kTestWeightUnits, facadeSettingsFlag(r.TestWeightUnits));
        facadeSettingsAppend(cell, document, kAdcPlatformWeight, QString::number(r.AdcPlatformWeight));
        facadeSettingsAppend(cell, document, kTestWeightDivisions, QString::number(r.TestWeightDivisions));
        table.appendChild(cell);
    }
    root.appendChild(factory);
    root.appendChild(table);
    // The finished element is attached at the very end, in the order factory calibration, then
    // cell table.
    parent.appendChild(root);
    return true;
}

bool WeighScaleFacade::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    if (isFavourite) {
        // A favourite may carry the cell records to another setup of this
        // unit; never the factory calibration or the zero, which belong to
        // the unit as it is now.
        if (!multiSpanCalOn() || !container || !container->isOnAuthoringIndicator())
            return false;
        // The store as a whole goes to the engine further down, but a favourite brings no zero of
        // its own. Without this refresh an older zero in the store could replace the one now in
        // use.
        refreshStoreFromEngine();
    }
    if (WandMSetupModel::keepsMetrologicalSettings(container)) {
        // A trade unit's calibration and zero belong to it, like its EEPROM:
        // no other document replaces them.
        QDomDocument scratch;
        // The unit's own values are written into a throwaway document through save. Both sides of
        // the comparison then have the same text form. The last argument is false, because a
        // favourite save may write nothing.
        QDomElement holder = scratch.createElement(QStringLiteral("Settings"));
        scratch.appendChild(holder);
        save(holder, scratch, false);
        const QMap<QString, QString> mine = calibrationValues(holder.firstChildElement(kRootNode));
        const QMap<QString, QString> theirs = calibrationValues(node.toElement());
        bool differs = false;
        // Only what the document contains is compared, and the loop stops at the first difference.
        // Values that the unit alone holds do not count. The comparison is by text, so "1.50" and
        // "1.5" are different.
        for (auto it = theirs.constBegin(); it != theirs.constEnd() && !differs; ++it)
            differs = mine.value(it.key()) != it.value();
        QLOG(Log::Warning | Log::Scale) << "WeighScaleFacade::load - trade unit keeps its calibration; the document's"
                                        << (differs ? "differs" : "is the same");
        // The container is told only about a real difference, so reloading the unit's own document
        // raises no notice. The method returns false either way, since nothing was loaded.
        if (differs && container)
            container->noteTradeElementKept(kRootNode);
        return false;
    }
    // The elements are handled in document order and unknown tags are passed over. Where an
    // element is missing, the store keeps what it had.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == kFactoryCalibration)
            loadFactoryCalibration(child, isFavourite);
        else if (child.tagName() == kLoadCellCalibrationTable)
            loadCellCalibrationTable(child);
    }
    // The earlier state is remembered and put back, rather than simply set to false. If load is
    // called while the engine is already initialising, the flag stays true after it returns.
    const bool initialising = m_engineInitialising;
    m_engineInitialising = true;
    // Must follow the loop, so that the engine gets the factory values and the cell records of the
    // document in one go.
    calibrationToWeighScale();
    m_engineInitialising = initialising;
    return true;
}

void WeighScaleFacade::loadFactoryCalibration(const QDomElement& element, bool isFavourite)
{
    WeighScalePortPrivate::CalibSettings& store = *m_calibration;
    // A document written before the flag was kept holds a zero that may be
    // the factory one: judged as none taken until the next zero is.
    if (!isFavourite)
        store.setZeroTaken(false);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        qint64 value = 0;
        // Handled ahead of the favourite test below, so this is the one factory element that a
        // favourite may also change.
        if (name == kLastConnectedCellCode) {
            bool ok = false;
            const int code = facadeSettingsText(child).toInt(&ok, kFacadeSettingsHex);
            // Text that is not a hexadecimal number counts as code 0 and is stored, whereas a
            // number out of range is refused and the stored code stays. So "1f" gives 31, "xyz"
            // gives 0 and "1ff", which is 511, is refused.
            const int read = ok ? code : 0;
            if (read < 0 || read > kFacadeSettingsLastCellCode)
                facadeSettingsRefuse(name, child.text());
            else
                store.setLastConnectedCellCode(read);
            continue;
        }
        // Everything from here on belongs to the unit itself, so a favourite gets no further.
        if (isFavourite)
            continue;
        if (name == kZero_mVpV) {
            // A value outside the window is logged and skipped, and the store keeps its earlier
            // one. One bad value does not stop the others from loading. The full-scale result
            // below is treated in the same way.
            if (facadeSettingsReadInt(
                    child, WeighScalePortPrivate::CALIB_Cal0Minimum, WeighScalePortPrivate::CALIB_Cal0Maximum, &value))
                store.setZero(qint32(value));
        } else if (name == kTwo_mVpV) {
            if (facadeSettingsReadInt(child, WeighScalePortPrivate::CALIB_Cal02Minimum,
                    WeighScalePortPrivate::CALIB_Cal02Maximum, &value))
                store.setSpan(qint32(value));
        } else if (name == kCurrentZero) {
            // The limit itself is no longer a valid zero, so the highest accepted value is one
            // below it. The initial zero and the tare follow the same rule.
            if (facadeSettingsReadInt(child, 0, WeighScalePortPrivate::ZERO_ValidZeroLimit - 1, &value))
                store.setCurrentZero(qint32(value));
        } else if (name == kInitialZero) {
            if (facadeSettingsReadInt(child, 0, WeighScalePortPrivate::ZERO_ValidZeroLimit - 1, &value))
                store.setInitialZero(qint32(value));
        } else if (name == kCurrentTare) {
            if (facadeSettingsReadInt(child, 0, WeighScalePortPrivate::ZERO_ValidZeroLimit - 1, &value))
                store.setCurrentTare(qint32(value));
        } else if (name == kZeroTaken) {
            // The flag was reset before the loop, so only an element that holds 1 sets it for a
            // full document. A missing or refused element leaves it as "no zero taken".
            if (facadeSettingsReadInt(child, 0, 1, &value))
                store.setZeroTaken(value != 0);
        }
    }
}

void WeighScaleFacade::loadCellCalibrationTable(const QDomElement& element)
{
    for (QDomElement cell = element.firstChildElement(kCellCode); !cell.isNull();
         cell = cell.nextSiblingElement(kCellCode)) {
        QLOG(Log::Debug | Log::Scale) << "*******" << cell.tagName();
        QLOG(Log::Debug | Log::Scale) << "Cell Code:" << cell.tagName() << cell.text() << cell.attribute(kCellCodeId);
        // Each record starts from the defaults and not from the cell's present record. A field
        // that is missing or refused in the document therefore ends up with its default.
        WeighScalePortPrivate::CELLTABL_tCellProperties record = WeighScalePortPrivate::CELLTABL_DefaultRecord();
        if (!readCellRecord(cell, &record))
            continue;
        QLOG(Log::Debug | Log::Scale) << "Span Calibrated:" << int(record.SpanCalibrated);
        // A full table costs only the record at hand. The loop goes on with the next cell, and the
        // load as a whole still succeeds.
        if (!m_calibration->addCellData(&record))
            QLOG(Log::Warning | Log::Scale)
                << "WeighScaleFacade::load - cell table full, record dropped:" << cell.attribute(kCellCodeId);
    }
}

bool WeighScaleFacade::readCellRecord(
    const QDomElement& element, WeighScalePortPrivate::CELLTABL_tCellProperties* record)
{
    const QString id = element.attribute(kCellCodeId);
    bool ok = false;
    // The prefix is removed before the conversion, so "0x1f" and "1f" both give 31. An id that
    // cannot be read counts as cell code 0.
    const uint code = QString(id).remove(QStringLiteral("0x")).toUInt(&ok, kFacadeSettingsHex);
    const uint cellCode = ok ? code : 0;
    // The only reason to drop a whole record. The test is made on the full number, before it is
    // narrowed for the record.
    if (cellCode > uint(kFacadeSettingsLastCellCode)) {
        QLOG(Log::Warning | Log::Scale) << "WeighScaleFacade::load - cell code out of range, record dropped:" << id;
        return false;
    }
    record->CellCode = quint16(cellCode);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        qint64 value = 0;
        if (name == kSensitivitymVpV) {
            const float sensitivity = facadeSettingsText(child).toFloat(&ok);
            // Both ends of the window are accepted. On a refusal the record keeps its default
            // sensitivity, and the remaining fields are still read.
            if (ok && std::isfinite(sensitivity) && sensitivity >= kFacadeSettingsMinimumSensitivity
                && sensitivity <= kFacadeSettingsMaximumSensitivity)
                record->SensitivitymVpV = sensitivity;
            else
                facadeSettingsRefuse(name, child.text());
        } else if (name == kFullScaleDivisionskg || name == kFullScaleDivisionslb) {
            // A full scale below 2 divisions is refused. The upper end of 65535 is the most that
            // the 16-bit field can hold, so the cast loses nothing.
            if (facadeSettingsReadInt(child, kFacadeSettingsMinimumFullScale, 0xFFFF, &value)) {
                if (name == kFullScaleDivisionskg)
                    record->FullScaleDivisionskg = quint16(value);
                else
                    record->FullScaleDivisionslb = quint16(value);
            }
        } else if (name == kPlatformAllowanceDivisionskg) {
            if (facadeSettingsReadInt(child, 0, 0xFFFF, &value))
                record->PlatformAllowanceDivisionskg = quint16(value);
        } else if (name == kPlatformAllowanceDivisionslb) {
            if (facadeSettingsReadInt(child, 0, 0xFFFF, &value))
                record->PlatformAllowanceDivisionslb = quint16(value);
        } else if (name == kNominalResolutionCodekg) {
            // The window comes from the cell table, so a nominal code from a document stays within
            // what the table allows.
            if (facadeSettingsReadInt(child, WeighScalePortPrivate::CELLTABL_MinimumNominalCode,
                    WeighScalePortPrivate::CELLTABL_MaximumNominalCode, &value))
                record->NominalResolutionCodekg = quint8(value);
        } else if (name == kAdcPlatformWeight) {
            // This field is signed and may use the whole 32-bit range, so negative readings are
            // accepted, unlike the division counts.
            if (facadeSettingsReadInt(
                    child, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &value))
                record->AdcPlatformWeight = qint32(value);
        } else if (name == kTestWeightDivisions) {
            if (facadeSettingsReadInt(child, 0, 0xFFFF, &value))
                record->TestWeightDivisions = quint16(value);
        } else {
            // The seven flags: bit 0 of an unsigned byte.
            quint8 bits = WeighScalePortPrivate::CELLTABL_FlagsOf(*record);
            // The position in this list is the bit number, so the order must match the flag byte
            // of CELLTABL_FlagsOf and CELLTABL_SetFlags. The empty entry holds the place of bit 4,
            // which no element sets; without it the last three names would move down by one.
            const QString flags[] = { kAutoRange, kFineModeValid, kFastModeValid, kSpanCalibrated, QString(),
                kSensitivityUnits, kModified, kTestWeightUnits };
            // A tag that matches no name passes through the loop without effect, so unknown
            // elements are ignored without a log entry.
            for (int bit = 0; bit < 8; ++bit) {
                if (flags[bit].isEmpty() || name != flags[bit])
                    continue;
                // Any value from 0 to 255 is accepted, but only its lowest bit counts: 3 sets the
                // flag and 2 clears it.
                if (facadeSettingsReadInt(child, 0, 0xFF, &value)) {
                    // The bit is cleared first and then set from the value, so a 0 can also turn a
                    // default off. With bits 0x01 and bit 3, the value 1 gives 0x09 and the value
                    // 0 leaves 0x01; the other flags are kept.
                    bits = quint8((bits & ~(1u << bit)) | ((quint8(value) & 1u) << bit));
                    WeighScalePortPrivate::CELLTABL_SetFlags(*record, bits);
                }
            }
        }
    }
    // Refused fields do not matter here: the record counts as read once its cell code is in range.
    return true;
}
