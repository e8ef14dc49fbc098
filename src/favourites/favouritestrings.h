/*
 * Offers the texts as static functions rather than constants, so each is translated when asked for
 * and not once at program start, before a translator can be installed.
 */
#pragma once

#include <QString>

// Translatable names and descriptions of built-in favourites and fields.
class FavouriteStrings
{
public:
    static QString Offspring_Name();
    static QString Offspring_Description();
    static QString Age_Name();
    static QString Age_Description();
    static QString Fleece_Weight_Name();
    static QString Velvet_Weight_Name();
    static QString Previous_Fleece_Weight_Name();
    static QString Previous_Fleece_Weight_Description();
    static QString Previous_Velvet_Weight_Name();
    static QString Previous_Velvet_Weight_Description();
};
