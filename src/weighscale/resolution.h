#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Resolution codes: a 1-2-5 series of display division sizes (21 is one unit),
// their numbers, texts and the decimal places a division size needs.
class Resolution : public QObject
{
    Q_OBJECT
public:
    enum ResolutionCode {
        Res0_00001 = 6,
        Res0_00002,
        Res0_00005,
        Res0_0001,
        Res0_0002,
        Res0_0005,
        Res0_001,
        Res0_002,
        Res0_005,
        Res0_01,
        Res0_02,
        Res0_05,
        Res0_1,
        Res0_2,
        Res0_5,
        Res1,
        Res2,
        Res5,
        Res10,
        Res20,
        Res50,
        Res100,
        Res200,
        Res500,
        Res501,
    };
    Q_ENUM(ResolutionCode)

    static constexpr int kFirstCode = Res0_00001;
    static constexpr int kLastCode = Res501;

    explicit Resolution(QObject* parent = nullptr);

    // The division size of the code; 0 for a code outside 6 to 30.
    static double resolutionEnumToNumber(ResolutionCode code);
    // The translated text of the code; empty for a code outside 6 to 30.
    static QString resolutionEnumToStr(ResolutionCode code);
    // Texts of the codes first to last inclusive, rising.
    static QStringList createResolutionStrings(ResolutionCode first, ResolutionCode last);
    static int determineDecimalPlaces(double resolution);
};
