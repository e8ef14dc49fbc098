/*
 * Holds a fixed translation table and one look-up over it. A language code is turned into a column
 * number by its position in the code list, a field name selects the row, and the text at that
 * crossing is returned. The two lists are tied together by position only, so the order of the
 * codes and the order of the labels in the rows must change together. Both tables are
 * function-local statics in inline functions: they are built on first use, are shared by all the
 * sources that include the header, and are not changed afterwards.
 */
#pragma once

// The labels the factory documents give the built-in fields, in every
// language the unit offers: the words a farmer of that language reads as a
// column heading. EID, VID and ADG are names of their own and stay as they
// are. The relational fields ("dameid", "damvid") are left out: their label
// is made from the relationship and the base field's label. Labels are
// unique within a language, also against the texts the program gives the
// fields without a column (such as "Previous weight"), so that a lookup by
// label finds one field.

#include <QList>
#include <QString>
#include <QStringList>

namespace factorydocumentlabels {

// The order of the labels in each row.
inline const QStringList& languages()
{
    // The position of a code is the index into Row::labels: "en" is 0, "de" is 4 and "ja" is 8.
    // Swapping two codes here without swapping the two columns in the rows would still compile,
    // but would return labels of the wrong language. A new language needs a code here, a larger
    // array in Row and a further label in the rows; a tenth code alone would give index 9, one
    // past the end of the array. The codes are bare language codes without a country part, and the
    // look-up compares them exactly.
    static const QStringList kCodes = {QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("es"),
                                       QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("nl"),
                                       QStringLiteral("hu"), QStringLiteral("zh"), QStringLiteral("ja")};
    // The reference is to the static list, so callers may keep it or loop over it without a copy.
    // Being const, the list cannot be reordered by a caller, which would break its match with the
    // columns.
    return kCodes;
}

// A plain aggregate, so that the table can be written as nested braces: the name first, then the
// labels. Changing the order of the two members, or putting one between them, breaks the
// initialisers of the table. The pointers refer to string literals, which live as long as the
// program, so a Row owns nothing and is cheap to copy. A row filled from temporary strings would
// be left with dangling pointers.
struct Row
{
    // The look-up key, compared with case and as Latin-1, so it should stay plain ASCII and in the
    // spelling callers pass: "weight" is found, "Weight" is not.
    const char* name;
    // One UTF-8 text for each code of languages(), in the same order. The compiler rejects a tenth
    // text but accepts a missing one: the labels behind the gap move one place to the left and the
    // last pointer becomes null. If the Spanish text were left out of a row, for example, index 2
    // would hold the French one, and "ja" at index 8 would give a null string, just as an unknown
    // field does. Two adjacent literals with a forgotten comma are joined into one and have the
    // same effect.
    const char* labels[9];
};

// UTF-8 text.
inline const QList<Row>& rows()
{
    // clang-format off
    static const QList<Row> kRows = {
        // name                    en                    pt                   es                      fr                  de                    nl                   hu                       zh            ja
        {"vid",                  {"VID",                "VID",               "VID",                  "VID",              "VID",                "VID",               "VID",                   "VID",        "VID"}},
        {"eid",                  {"EID",                "EID",               "EID",                  "EID",              "EID",                "EID",               "EID",                   "EID",        "EID"}},
        {"dob",                  {"DOB",                "Nascimento",        "Nacimiento",           "Naissance",        "Geburtsdatum",       "Geboortedatum",     "Születés",              "出生日期",   "生年月日"}},
        {"breed",                {"Breed",              "Raça",              "Raza",                 "Race",             "Rasse",              "Ras",               "Fajta",                 "品种",       "品種"}},
        {"dofstartdate",         {"DOF Start",          "Início pasto",      "Inicio pasto",         "Début pâture",     "Weidebeginn",        "Begin weide",       "Legelés kezdete",       "放牧开始日", "放牧開始日"}},
        {"earliestdomesticslaughterdate",
                                 {"Domestic Slaughter", "Abate interno",     "Faena interna",        "Abattage national", "Schlachtung Inland", "Slacht binnenland", "Belföldi vágás",        "国内屠宰",   "国内出荷"}},
        {"earliestexportslaughterdate",
                                 {"Export Slaughter",   "Abate exportação",  "Faena export.",        "Abattage export",  "Schlachtung Export", "Slacht export",     "Exportvágás",           "出口屠宰",   "輸出出荷"}},
        {"datestamp",            {"Date",               "Data",              "Fecha",                "Date",             "Datum",              "Datum",             "Dátum",                 "日期",       "日付"}},
        {"timestamp",            {"Time",               "Hora",              "Hora",                 "Heure",            "Uhrzeit",            "Tijd",              "Idő",                   "时间",       "時刻"}},
        {"weight",               {"Weight",             "Peso",              "Peso",                 "Poids",            "Gewicht",            "Gewicht",           "Súly",                  "体重",       "体重"}},
        {"fleeceweight",         {"Fleece Weight",      "Peso do velo",      "Peso del vellón",      "Poids de toison",  "Vlies-Gewicht",      "Vachtgewicht",      "Gyapjúsúly",            "羊毛重",     "羊毛重量"}},
        {"velvetweight",         {"Velvet Weight",      "Peso do veludo",    "Peso del terciopelo",  "Poids de velours", "Bast-Gewicht",       "Basthoorngewicht",  "Bársonyagancs súlya",   "鹿茸重",     "袋角重量"}},
        {"weightgain",           {"Gain",               "Ganho",             "Ganancia",             "Gain",             "Zunahme",            "Groei",             "Gyarapodás",            "增重",       "増体"}},
        {"dailyweightgain",      {"ADG",                "ADG",               "ADG",                  "ADG",              "ADG",                "ADG",               "ADG",                   "ADG",        "ADG"}},
        {"overallweightgain",    {"Overall Gain",       "Ganho total",       "Ganancia total",       "Gain global",      "Gesamtzunahme",      "Totale groei",      "Összes gyarapodás",     "总增重",     "通算増体"}},
        {"overalldailyweightgain",
                                 {"Overall ADG",        "ADG total",         "ADG total",            "ADG global",       "ADG gesamt",         "ADG totaal",        "Összesített ADG",       "总ADG",      "通算ADG"}},
        {"gaindays",             {"Gain Days",          "Dias de ganho",     "Días de ganancia",     "Jours de gain",    "Zunahmetage",        "Groeidagen",        "Gyarapodási napok",     "增重天数",   "増体日数"}},
        {"carcassweight",        {"Carcass Weight",     "Peso de carcaça",   "Peso de canal",        "Poids carcasse",   "Schlachtgewicht",    "Karkasgewicht",     "Vágósúly",              "胴体重",     "枝肉重量"}},
        {"draftdirection",       {"Draft",              "Apartação",         "Apartado",             "Tri",              "Selektion",          "Selectie",          "Válogatás",             "分群",       "仕分け"}},
        {"groupcount",           {"Group Count",        "Contagem do grupo", "Conteo del grupo",     "Nombre du groupe", "Gruppenanzahl",      "Groepsaantal",      "Csoport darabszám",     "组计数",     "グループ数"}},
        {"previousweight",       {"Prev Weight",        "Peso ant.",         "Peso ant.",            "Poids préc.",      "Vorh. Gewicht",      "Vor. gewicht",      "Korábbi súly",          "前次体重",   "直前体重"}},
        {"previousweightgain",   {"Prev Gain",          "Ganho ant.",        "Ganancia ant.",        "Gain préc.",       "Vorh. Zunahme",      "Vor. groei",        "Korábbi gyarapodás",    "前次增重",   "直前増体"}},
        {"previousdailyweightgain",
                                 {"Prev ADG",           "ADG ant.",          "ADG ant.",             "ADG préc.",        "Vorh. ADG",          "Vor. ADG",          "Korábbi ADG",           "前次ADG",    "直前ADG"}},
        {"previousfleeceweight", {"Prev Fleece",        "Velo ant.",         "Vellón ant.",          "Toison préc.",     "Vorh. Vlies",        "Vor. vacht",        "Korábbi gyapjú",        "前次羊毛重", "前回羊毛"}},
        {"previousvelvetweight", {"Prev Velvet",        "Veludo ant.",       "Terciopelo ant.",      "Velours préc.",    "Vorh. Bast",         "Vor. bast",         "Korábbi agancs",        "前次鹿茸",   "直前袋角"}},
        {"recalcdraftdirection", {"Recalc Draft",       "Apartação recalc.", "Apartado recalc.",     "Tri recalculé",    "Selektion neu",      "Selectie herber.",  "Újraszámolt válogatás", "重算分群",   "再計算仕分け"}},
        {"age",                  {"Age",                "Idade",             "Edad",                 "Âge",              "Alter",              "Leeftijd",          "Kor",                   "年龄",       "月齢"}},
        {"daysonforage",         {"DOF",                "Dias pasto",        "Días pasto",           "Jours pâture",     "Weidetage",          "Weidedagen",        "Legelőnapok",           "放牧天数",   "放牧日数"}},
        {"totaldays",            {"Total days",         "Total de dias",     "Días totales",         "Jours au total",   "Tage gesamt",        "Totaal dagen",      "Összes nap",            "总天数",     "通算日数"}},
        {"animalnotes",          {"Notes",              "Notas",             "Notas",                "Notes",            "Notizen",            "Notities",          "Jegyzetek",             "备注",       "メモ"}},
        {"weightondate",         {"Weight on Date",     "Peso na data",      "Peso a la fecha",      "Poids à date",     "Gewicht am Stichtag", "Gewicht op datum", "Súly a napon",          "指定日体重", "指定日体重"}},
        {"daystoweight",         {"DTT",                "Dias p/ meta",      "Días a objetivo",      "Jours à cible",    "Tage bis Ziel",      "Dagen tot doel",    "Napok a célig",         "达标天数",   "目標まで日数"}},
        {"parentalstatus",       {"Parental Status",    "Status parental",   "Estado parental",      "Statut parental",  "Elternstatus",       "Ouderstatus",       "Szülői státusz",        "亲代状态",   "親子状態"}},
        {"offspringcount",       {"Offspring Count",    "Nº de crias",       "Nº de crías",          "Nombre de petits", "Nachwuchsanzahl",    "Aantal jongen",     "Utódok száma",          "后代数量",   "子畜頭数"}},
        {"modified",             {"Modified",           "Alterado",          "Modificado",           "Modifié",          "Geändert",           "Gewijzigd",         "Módosítva",             "已修改",     "変更"}},
        {"userstamp",            {"User",               "Usuário",           "Usuario",              "Utilisateur",      "Benutzer",           "Gebruiker",         "Felhasználó",           "用户",       "ユーザー"}},
        {"targetweight",         {"TWT",                "Peso meta",         "Peso objetivo",        "Poids cible",      "Zielgewicht",        "Doelgewicht",       "Célsúly",               "目标体重",   "目標体重"}},
        {"targetweightdifference",
                                 {"Off TWT",            "Dif. meta",         "Dif. objetivo",        "Écart cible",      "Abw. Ziel",          "Afw. doel",         "Eltérés céltól",        "距目标",     "目標差"}},
        {"targetweightpercentage",
                                 {"Off TWT %",          "Dif. meta %",       "Dif. objetivo %",      "Écart cible %",    "Abw. Ziel %",        "Afw. doel %",       "Eltérés céltól %",      "距目标 %",   "目標差 %"}},
        {"sessionname",          {"Session",            "Sessão",            "Sesión",               "Session",          "Sitzung",            "Sessie",            "Munkamenet",            "批次",       "セッション"}},
        {"sessionstartdate",     {"Start Date",         "Data de início",    "Fecha de inicio",      "Date de début",    "Startdatum",         "Begindatum",        "Kezdés dátuma",         "开始日期",   "開始日"}},
        {"sessionstarttime",     {"Start Time",         "Hora de início",    "Hora de inicio",       "Heure de début",   "Startzeit",          "Begintijd",         "Kezdés ideje",          "开始时间",   "開始時刻"}},
        {"sessionenddate",       {"End Date",           "Data de fim",       "Fecha de fin",         "Date de fin",      "Enddatum",           "Einddatum",         "Befejezés dátuma",      "结束日期",   "終了日"}},
        {"sessionendtime",       {"End Time",           "Hora de fim",       "Hora de fin",          "Heure de fin",     "Endzeit",            "Eindtijd",          "Befejezés ideje",       "结束时间",   "終了時刻"}},
        {"sessioncount",         {"Count",              "Quantidade",        "Cantidad",             "Nombre",           "Anzahl",             "Aantal",            "Darab",                 "数量",       "頭数"}},
        {"sessionaverage",       {"Average",            "Média",             "Promedio",             "Moyenne",          "Durchschnitt",       "Gemiddelde",        "Átlag",                 "平均",       "平均"}},
        {"sessiontotal",         {"Total",              "Total",             "Total",                "Total",            "Summe",              "Totaal",            "Összesen",              "总计",       "合計"}},
        {"sessionmin",           {"Minimum",            "Mínimo",            "Mínimo",               "Minimum",          "Minimum",            "Minimum",           "Minimum",               "最小",       "最小"}},
        {"sessionmax",           {"Maximum",            "Máximo",            "Máximo",               "Maximum",          "Maximum",            "Maximum",           "Maximum",               "最大",       "最大"}},
        {"sessionnote",          {"Session Note",       "Nota da sessão",    "Nota de la sesión",    "Note de session",  "Sitzungsnotiz",      "Sessienotitie",     "Munkamenet jegyzete",   "批次备注",   "セッションメモ"}},
    };
    // clang-format on
    return kRows;
}

// The label of the field in the language (a code of languages()).
inline QString label(const QString& name, const QString& language)
{
    // indexOf() compares whole strings with case, so "hu" gives 6, while "HU" or "hu_HU" gives -1.
    // There is no fallback to English or to the language part of a longer code; a caller that
    // holds a full locale name has to cut it down first.
    const int column = languages().indexOf(language);
    // A linear search from the top that ends at the first match. If a field were entered twice,
    // the later row would never be returned, and nothing would report it. The order of the rows
    // has no other influence on the result.
    for (const Row& row : rows()) {
        // The test of the column keeps -1 from being used as an array index: for an unknown
        // language no row matches and the loop runs out. For label("weight", "de") the column is
        // 4, the row named "weight" matches and the result is "Gewicht"; with "hu" the column is 6
        // and the result is "Súly". The name is plain Latin-1, but the label must be decoded as
        // UTF-8, or accented, Chinese and Japanese texts would come out garbled.
        if (column >= 0 && QLatin1String(row.name) == name)
            return QString::fromUtf8(row.labels[column]);
    }
    // Reached for an unknown field as well as for an unknown language, and the null string does
    // not tell which. The relational fields end here too: label("dameid", "en") finds no row.
    // Callers should test the result with isEmpty() before they use it as a heading.
    return QString();
}

} // namespace factorydocumentlabels
