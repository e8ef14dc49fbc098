/*
 * Looks up the display texts in the "FavouritesScreen" translation context. Each call asks the
 * installed translators again, so the result follows the language in force at that moment, and the
 * English source text comes back when no translation is found.
 */
#include "favourites/favouritestrings.h"

#include <QCoreApplication>

QString FavouriteStrings::Offspring_Name()
{
    return QCoreApplication::translate("FavouritesScreen", "Offspring pair", "Name");
}

QString FavouriteStrings::Offspring_Description()
{
    // The context and both texts are literals so that lupdate can extract them; a variable in
    // their place would not be collected.
    return QCoreApplication::translate(
        "FavouritesScreen", "Factory example setup to pair a Dam with its offspring and record offspring sex",
        "Appears in Settings > Favourites");
}

QString FavouriteStrings::Age_Name()
{
    return QCoreApplication::translate("FavouritesScreen", "Age", "Name");
}

QString FavouriteStrings::Age_Description()
{
    return QCoreApplication::translate("FavouritesScreen", "Animal Age in months based on date of birth (DOB)", "Name");
}

QString FavouriteStrings::Fleece_Weight_Name()
{
    return QCoreApplication::translate("FavouritesScreen", "Fleece Weight", "field Name");
}

QString FavouriteStrings::Velvet_Weight_Name()
{
    return QCoreApplication::translate("FavouritesScreen", "Velvet Weight", "field Name");
}

QString FavouriteStrings::Previous_Fleece_Weight_Name()
{
    // The third argument is a hint for translators, but also part of the lookup key: rewording it
    // detaches existing translations just as changing the English text does.
    return QCoreApplication::translate("FavouritesScreen", "Prev. Fleece Weight", "field Name, keep as short as possible");
}

QString FavouriteStrings::Previous_Fleece_Weight_Description()
{
    return QCoreApplication::translate("FavouritesScreen", "Previous fleece weight of this animal", "field description");
}

QString FavouriteStrings::Previous_Velvet_Weight_Name()
{
    return QCoreApplication::translate("FavouritesScreen", "Prev. Velvet Weight", "field Name, keep as short as possible");
}

QString FavouriteStrings::Previous_Velvet_Weight_Description()
{
    return QCoreApplication::translate("FavouritesScreen", "Previous velvet weight of this animal", "field description");
}
