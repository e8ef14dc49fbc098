<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Tous les animaux</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Recherche :</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texte recherché</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 animal trouvé</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 animaux trouvés</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>Votre recherche « %1 » ne correspond à aucun animal.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>« %1 » modifié depuis « %2 »</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>Changer %1 en</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>Changer %1 « %2 » en</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 dans la nouvelle boucle</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Scanner ou saisir</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Saisir</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>C'est le seul ID de cet animal. Il ne peut pas être effacé.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Cet ID va être effacé. Êtes-vous sûr ?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>Pas un type d'ID</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Saisissez un ID unique. Cet animal a déjà ce %1.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Saisissez un ID unique. Un autre animal a déjà ce %1.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Boucle de cet animal changée</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Ajouter la boucle &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Changer la boucle &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>Aucune boucle enregistrée pour cet animal</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Boucle actuelle « %1 »</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Changer la boucle d'identification</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Historique</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Vie</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>Aucun champ animal personnalisé défini</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>Poids</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>Poids précédent</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>Gain moyen depuis la pesée précédente</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Gain moyen depuis la première pesée</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Jours depuis la première pesée</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> aujourd'hui</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> il y a %1 jours</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Résumé</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Poids</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <comment>Chart</comment>
            <translation>Poids (%1)</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <comment>Label</comment>
            <translation>Période :</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Choix de période :</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 mois</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 mois</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 mois</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 ans</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 ans</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>Date</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>Cet animal est déjà enregistré dans la session</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>« %1 » est déjà utilisé par un autre animal.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>Vous avez saisi « %1 », déjà utilisé par un autre animal ; chaque animal doit avoir son propre VID. Pour rechercher %1, appuyez deux fois sur Retour et saisissez-le à nouveau.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>C'est un nouvel animal</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>La saisie d'un ID recherchera un autre animal</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>Connexion refusée</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>Le serveur a fermé la connexion</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Serveur introuvable (vérifiez la connexion wifi)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Délai dépassé (vérifiez la connexion wifi)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>Opération annulée</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Échec de la connexion sécurisée (SSL)</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Panne réseau temporaire</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>Le proxy a refusé la connexion</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>Le proxy a fermé la connexion</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>Proxy introuvable</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Délai du proxy dépassé</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>Le proxy demande une authentification</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Erreur de proxy inconnue</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Accès refusé</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Compte ou nom d'utilisateur non valide</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>Contenu introuvable</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Nom d'utilisateur ou mot de passe incorrect. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Erreur lors du renvoi du contenu</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Erreur de contenu inconnue</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Erreur réseau inconnue, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Pas de connexion directe à Internet</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Nettoyer tous les animaux</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>animaux ?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Conseil : pour ne rien perdre, sauvegardez vos animaux sur une clé USB ou un PC avant de supprimer.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux nettoyer les données des animaux.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>Les animaux n'ont pas pu être nettoyés.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n animal(aux) supprimé(s)</numerusform>
                <numerusform>%n animal(aux) supprimé(s)</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Common</name>
        <message>
            <source>---</source>
            <translation>---</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Suite</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Préc.</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>Lire pour chercher</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Saisir pour rechercher</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Scanner pour ajouter</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Saisir pour ajouter</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>jour</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Aide</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>kg</source>
            <translation>kg</translation>
        </message>
        <message>
            <source>lb</source>
            <translation>lb</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Pourcentage</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Direction de tri</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Activer le tri</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Poids stable</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Nombre du groupe</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Obligatoire)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Manuel d'aide</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Nb</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>Tot</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Moy</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Minimum</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Maximum</source>
            <translation>Maximum</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>kg^2</source>
            <translation>kg^2</translation>
        </message>
    </context>
    <context>
        <name>CommonWidgets</name>
        <message>
            <source>Notes:</source>
            <comment>Label</comment>
            <translation>Notes :</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>ANNULER</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>DamSummaryWidgetUi</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Appariement des petits – aucune mère définie</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1 : Scannez une mère, saisissez les données puis appuyez sur « Définir comme mère »</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2 : Enregistrez les petits de la mère</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3 : Appuyez sur « Retirer la mère » quand tous ses petits sont enregistrés</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Mère actuelle</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Nombre de petits :</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>Appuyez sur « Retirer la mère » quand tous ses petits sont enregistrés</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Supprimer l'animal</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer cet animal et toutes ses pesées ?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Conseil : pour ne rien perdre, sauvegardez vos animaux sur une clé USB ou un PC avant de supprimer.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux supprimer cet animal.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Supprimer « %1 »</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer « %1 » de la bascule ?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux supprimer « %1 ».</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>Trier</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Barre de pesée connectée</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Mettre la barre de pesée à 0</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Marche/Arrêt (appui court)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Marche/Arrêt (appui long)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Écran de pesée</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>Liaison série</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Appairé</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Rechercher un appareil</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Appairer un appareil</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>MAC:</source>
            <translation>MAC :</translation>
        </message>
        <message>
            <source>RSSI:</source>
            <translation>RSSI :</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
    </context>
    <context>
        <name>FavouritesScreen</name>
        <message>
            <source>Offspring pair</source>
            <comment>Name</comment>
            <translation>Appariement des petits</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Exemple d'usine : associer une mère à ses petits et enregistrer leur sexe</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Âge</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Âge de l'animal en mois d'après la date de naissance (DOB)</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Poids de toison</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Poids de velours</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Toison préc.</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Poids de toison précédent de cet animal</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Velours préc.</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Poids de velours précédent de cet animal</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Poids vif cible (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>Le poids vif cible est calculé d'après le poids adulte de la composition raciale de l'animal.
Chaque animal doit avoir une race et une date de naissance.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Remarque : le calcul se base sur un % du poids vif adulte.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Race</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Poids vif adulte (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Choisissez votre langue :</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Choisissez votre pays :</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Pesée du bétail</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Pesée de bananes</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Choisissez votre application :</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Réglez l'heure et la date :</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Configurer votre bascule</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Australie</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Nouvelle-Zélande</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>États-Unis d'Amérique</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>Canada</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>Brésil</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>Royaume-Uni</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>Philippines</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>Costa Rica</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>Chine</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>Pays-Bas</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Hongrie</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japon</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Autre</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Sessions...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Rubans</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Rejets</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Lots</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>Config.</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>Utiliser un favori</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Envoi Wi-Fi</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Se connecter pour partager</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Se connecter à un mobile</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>Voir les rapports DA9</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Animal</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Voir les informations animal</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Régler la bascule</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Nouvelle session</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Préparer une nouvelle session</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Voir les sessions</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Voir les informations de session</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>Vous êtes à l'accueil</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>Apprendre à utiliser l'appareil</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Peser</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Aller à l'écran de pesée</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>Accueil</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>janv.</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>févr.</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mars</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>avr.</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>juin</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>juil.</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>août</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>sept.</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>oct.</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov.</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>déc.</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Quorvel</source>
            <translation>Quorvel</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Options for selected item</source>
            <comment>Placeholder Item</comment>
            <translation>Options de l'élément choisi</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Options du tableau</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Options de colonne</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Options de l'animal (ligne)</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Options de la session (ligne)</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Changer la boucle</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>Autres options du nom de champ</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>Modifier les réglages de « %1 »...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>Options de l'élément choisi</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Modifier l'élément...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>Options de « %1 »</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>Autres options du nom de champ</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>Modifier les réglages de « %1 »...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Nettoyer les animaux</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Réglages du tri...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Changer la boucle de cet animal...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Corriger la boucle de cet animal...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Tous les animaux...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Nouvelle session...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>Métrologie légale</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Étalonnage d'usine...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Rétablir les réglages d'usine...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Réglages...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Lancer la réparation de la base..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>Supprimer « %1 »</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Supprimer la session</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>Non – supprimer seulement la session « %1 »</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Oui – supprimer la session et ses animaux</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Oui – supprimer la session « %1 » et ses %2 animaux</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Supprimer toutes les lignes</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Supprimer la ligne</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>Désactiver le Wi-Fi</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>Changer « %1 » pour tous</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Corriger</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Insérer une ligne</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>Monter « %1 »</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>Descendre « %1 »</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>Retirer « %1 » de l'écran</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>Veille</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Redémarrer l'appareil</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Relancer</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Trier par « %1 » (croissant)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Trier par « %1 » (décroissant)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Informations sur cet animal...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Mettre à jour le champ calculé</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>Plus de réglages avancés...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Ajouter un animal à l'appareil</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Supprimer l'enregistrement</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Supprimer l'animal</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Nouvel animal</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Corriger la boucle d'identification</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>Utiliser l'enregistrement</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>Annuler – RECHERCHE ID</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Annuler – ID ENREGISTRÉ</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Annuler – ID SUPPRIMÉ</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Annuler – BOUCLE CHANGÉE</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Déplacer</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Supprimer toutes les sessions</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Voir la session</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>Modifier « %1 »</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>Rouvrir</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>Rouvrir « %1 »</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>Supprimer la session « %1 »</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Options de suppression de session</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>Supprimer la session « %1 » et ses animaux</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Déplacer les animaux vers une nouvelle session...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Déplacer les animaux vers une session existante...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Modifier le traitement...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Configuration avancée barres/capteurs</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Étalonnage d'étendue avec poids de test</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Écran de configuration du journal</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Écran d'étalonnage d'usine</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Changer d'animal</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>Changer « %1 »</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Informations à afficher...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Ajouter un animal à la session</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Supprimer cet animal de la session</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Ajouter une boucle</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>Déplacer cet enregistrement vers une autre session...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Déplacer cet animal vers une autre session...</translation>
        </message>
    </context>
    <context>
        <name>Numbers</name>
        <message>
            <source>0.00001</source>
            <translation>0.00001</translation>
        </message>
        <message>
            <source>0.00002</source>
            <translation>0.00002</translation>
        </message>
        <message>
            <source>0.00005</source>
            <translation>0.00005</translation>
        </message>
        <message>
            <source>0.0001</source>
            <translation>0.0001</translation>
        </message>
        <message>
            <source>0.0002</source>
            <translation>0.0002</translation>
        </message>
        <message>
            <source>0.0005</source>
            <translation>0.0005</translation>
        </message>
        <message>
            <source>0.001</source>
            <translation>0.001</translation>
        </message>
        <message>
            <source>0.002</source>
            <translation>0.002</translation>
        </message>
        <message>
            <source>0.005</source>
            <translation>0.005</translation>
        </message>
        <message>
            <source>0.01</source>
            <translation>0.01</translation>
        </message>
        <message>
            <source>0.02</source>
            <translation>0.02</translation>
        </message>
        <message>
            <source>0.05</source>
            <translation>0.05</translation>
        </message>
        <message>
            <source>0.1</source>
            <translation>0.1</translation>
        </message>
        <message>
            <source>0.2</source>
            <translation>0.2</translation>
        </message>
        <message>
            <source>0.5</source>
            <translation>0.5</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>10</source>
            <translation>10</translation>
        </message>
        <message>
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <source>50</source>
            <translation>50</translation>
        </message>
        <message>
            <source>100</source>
            <translation>100</translation>
        </message>
        <message>
            <source>200</source>
            <translation>200</translation>
        </message>
        <message>
            <source>500</source>
            <translation>500</translation>
        </message>
        <message>
            <source>501</source>
            <translation>501</translation>
        </message>
    </context>
    <context>
        <name>Popup</name>
        <message>
            <source>Resolution combo</source>
            <translation>Choix de la résolution</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Saisie de la portée</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Bouton : aucune charge</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Modifier le poids de test</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Bouton : étalonnage d'étendue</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Case poids de test en direct</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Toutes les sessions sont supprimées en une seule étape : une coupure de courant les laisse toutes ou aucune. L'appareil ne répond plus jusqu'à la fin.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Session non supprimée : %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Vie de l'animal : champ perso., description : %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Vie de l'animal : champs perso.</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Historique complet : tableau, colonne choisie : %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Résumé animal : modifier les notes</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Vie de l'animal : modifier le VID</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Résumé animal : modifier le VID</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Historique complet : modifier le VID</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Vie de l'animal : modifier l'EID</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Résumé animal : modifier l'EID</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Historique complet : modifier l'EID</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Suppression... Veuillez patienter.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Avec un très grand nombre d'animaux ou de sessions, cela peut prendre jusqu'à une minute.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>La réparation de la base n'a pas pu démarrer. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Avec un très grand nombre d'animaux, cela peut prendre jusqu'à une minute.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Colonne vers la gauche</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Colonne vers la droite</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Tri en cours... Veuillez patienter.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Mise à jour en cours...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Avec beaucoup d'enregistrements, cela peut prendre du temps.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Vie de l'animal : modifier l'ID perso.</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Résumé animal : modifier l'ID perso.</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Historique complet : modifier l'ID perso.</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Ouvrez le menu pour trier la colonne</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Nouvelle valeur :</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Modifier les valeurs du champ</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>Saisissez une date valide !</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>Saisissez une heure valide !</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>Saisissez une valeur !</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>Êtes-vous sûr ?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Cette opération s'applique à tous les animaux de la session active. Voulez-vous vraiment continuer ?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Liste des favoris</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Favori : nom</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Favori : description</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Nouvelles informations à collecter : choix de session</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Modifier la date de début</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Modifier la date de fin</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>Arrêt du Wi-Fi, veuillez patienter.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Envoi Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuration Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>Démarrage du Wi-Fi, veuillez patienter.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>La base de données est corrompue.

Appuyez sur une touche pour redémarrer et rétablir les réglages d'usine.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>Compteur d'étalonnages (métrologie légale).</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>Compteur de configurations (métrologie légale).</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Tous les animaux : tableau, colonne : %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Résumé de session : choix de session</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Statistiques de session, colonne : %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Réglages Bluetooth : activer</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Appareils Bluetooth, colonne : %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Nouveau champ, page 1 : nom</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Nouveau champ, page 1 : description</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Nouveau champ, page 2 : poids</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Nouveau champ, page 2 : animal</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Nouveau champ, page 2 : historique</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Nouveau champ, page 3 : nombre</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Nouveau champ, page 3 : date</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Nouveau champ, page 3 : ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Nouveau champ, page 3 : général</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Nouveau champ, page 3 : liste de valeurs</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Nouveau champ, page 3 : tableau de la liste de valeurs</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Créer une session : nom de session</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Créer une session : notes de session</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>Tableau des champs à afficher</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>Les animaux de session ne peuvent pas être activés quand le tri est actif</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Règle de tri simple, limite de la plage basse</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Règle de tri simple, direction de la plage basse</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Règle de tri simple, numéro de parc de la plage basse</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Règle de tri simple, limite basse de la plage haute</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Règle de tri simple, direction de la plage haute</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Règle de tri simple, numéro de parc de la plage haute</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Règle de tri simple, limite basse de la plage moyenne</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Règle de tri simple, limite haute de la plage moyenne</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Règle de tri simple, direction de la plage moyenne</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Règle de tri simple, numéro de parc de la plage moyenne</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Assistant de tri : tri activé</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Assistant de tri : afficher la direction sur l'écran de pesée</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Assistant de tri : par poids</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Assistant de tri : par gain moyen quotidien</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Assistant de tri : autre critère unique</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Assistant de tri : plusieurs critères avancés</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Assistant de tri : répartir les animaux en n voies</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Assistant de tri : trier avec des parcs</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Assistant de tri : trier avec des flèches</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Libérer l'animal sur la touche REC</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Libérer l'animal quand une règle correspond</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>sans ID, enregistrer le poids</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Délai sans EID</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Assistant de tri : sans ID vers la flèche</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Assistant de tri : sans ID vers le parc</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>Sans ID, continuer d'attendre</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Sélection de tout... Veuillez patienter.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Avec un très grand nombre de sessions, cela peut prendre jusqu'à une minute.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Désélection de tout... Veuillez patienter.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Poids cible : tableau des poids par race</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Poids cible : modèle âge et pourcentage</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Modifier la date cible</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Valeur de départ de l'incrément déjà utilisée.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Modifier l'heure système</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>Choix AM/PM</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Modifier la date</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Modifier la date</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Format de date</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Modifier l'heure système</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>Choix AM/PM</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>Horloge sur 24 heures</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Choix de la langue</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Choix du pays</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Affichage métrique</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Affichage impérial</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Mode du rétroéclairage</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Sans pesée, éteindre automatiquement le rétroéclairage pour économiser la batterie.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Mode sonore</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Déplacement... Veuillez patienter.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Avec beaucoup d'animaux, cela peut prendre jusqu'à une minute.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Utilisez &lt;b&gt;ENTRÉE&lt;/b&gt; et les flèches pour choisir la session où déplacer l'animal.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>Type d'appareil %1</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Choisissez les informations envoyées par ce port.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Case : la saisie d'ID crée un enregistrement</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Si coché, le même animal peut être enregistré plusieurs fois dans la même session.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Les valeurs répétées remplacent</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Choisir le type d'enregistrement du poids</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Capture d'écran enregistrée</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>Échec de la capture d'écran</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>Mode USB au démarrage</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Choisir le type de batterie principale</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Toutes les sessions : colonne : %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Résumé de session : choix de session</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Statistiques de session : colonne disponible : %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Statistiques de session, colonne : %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Changer pour choisir la première colonne de regroupement</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Changer pour choisir la deuxième colonne de regroupement</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Changer pour afficher la moyenne ou le total</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Résumé de session : notes de session</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Saisissez une description facultative du traitement.</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Répétition auto</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calculer d'après le poids vif de l'animal</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Type de traitement</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Dosage</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Unité du traitement</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Pas de dosage</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Délai d'attente</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Délai d'attente à l'export</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>Tableau des traitements à afficher</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Nom du traitement</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Unités du traitement</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>Mode USB au démarrage pour l'utilisateur</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>Entrée lecteur code-barres USB</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Active les réglages de sécurité</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Rôle de l'utilisateur</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>Mode métrologie légale.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>Métrologie légale : suivi automatique du zéro</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Zéro à la mise sous tension</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Système d'amortissement</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Temps de pesée</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Choix de la résolution</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Type de barre de pesée</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Suivi automatique du zéro</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Pesée inversée</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Saisissez le poids du contenant (net = brut - tare)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Appareils Wi-Fi, colonne : %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Arrêt en cours</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Veuillez patienter</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Aide en ligne</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Pour l'aide en ligne, scannez le code ou visitez : %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Animaux de session : choix de session</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Animaux de session : animaux, colonne : %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 s'est arrêté brutalement</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 s'est arrêté brutalement.
Si cela se reproduit,
contactez le service client.

Appuyez sur une touche pour continuer.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 a planté</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 a malheureusement planté.
Si cela se reproduit,
contactez le service client.

Appuyez sur une touche pour continuer.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Batterie faible,
appuyez sur Retour pour confirmer</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Batterie faible, branchez le chargeur.
Arrêt...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Mode d'enregistrement du poids – manuel</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Mode d'enregistrement du poids – appariement des petits</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Mode d'enregistrement du poids – automatique</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sessions non supprimées : %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Retirer l'appariement</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Réaffecter la mère</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Réaffecter la mère</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>Effacement de la mère de %1:%2</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>Réaffectation de la mère de %1:%2 à l'animal %3:%4</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>L'animal %1:%2 a actuellement la mère %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Mère</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Enregistrer </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Annuler </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Terminal</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Enregistrer les informations sur clé USB</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>Export de %1</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>Clé USB détectée, cochez les éléments à enregistrer</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Sauvegarder tous les animaux et sessions</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Fichiers de session</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>Les fichiers ont été enregistrés sur la clé USB</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>Retirez la clé USB pour fermer cette fenêtre</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Annulé. Retirez la clé USB pour fermer cette fenêtre.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>Clé USB pleine, impossible d'enregistrer (tous) les fichiers</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>CLÉ USB RETIRÉE</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Enregistrement sur clé USB</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Progression globale</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Base de données</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Mode veille</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Déconnexion</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>Déconnecter l'utilisateur actuel</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>Définissez un mot de passe pour un compte Maître avant d'activer la sécurité</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Choisissez un utilisateur, puis saisissez le mot de passe du compte</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Mot de passe :</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Trop de mots de passe erronés : patientez %n seconde(s) puis réessayez</numerusform>
                <numerusform>Trop de mots de passe erronés : patientez %n seconde(s) puis réessayez</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Le mot de passe saisi est incorrect</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Activer la sécurité :</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Liste des utilisateurs</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Rôle :</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>Non déplacé : la session « %1 » a des poids en %2, la session de destination en %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Voir la session :</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Session_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Animal déplacé vers « %1 » </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>Échec du déplacement de l'animal</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Déplacé depuis « %1 »</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Déplacer vers :</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texte recherché</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Recherche :</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>Votre recherche « %1 » ne correspond à aucun élément de la session.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 élément(s) trouvé(s)</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Animaux</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Sessions</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Session &gt; Toutes les sessions</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Recherche :</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texte recherché</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>Votre recherche « %1 » ne correspond à aucune session.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 session(s) trouvée(s)</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>Poids non modifié : %1 %2 est hors de la plage de la balance, 0 à %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Traitements</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Animaux de la session</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>Tableau des derniers animaux enregistrés dans la session</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Session &gt; Animaux de la session</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Déplacer l'animal vers une autre session</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Déplacer les animaux vers une nouvelle session</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Déplacer les animaux vers une session existante</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Supprimer toutes les sessions</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer les %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>session ?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>sessions ?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Conseil : pour ne rien perdre, sauvegardez vos sessions sur une clé USB ou un PC avant de supprimer.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux supprimer toutes les sessions.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Supprimer la session</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer la session %1 ?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux supprimer %1.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Supprimer la session et ses animaux</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer la session %1 et ses animaux ?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>Unités de poids non modifiées : %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Nouvelle session démarrée</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Nouvelle session démarrée et favori « %1 » chargé</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>Mémoire pleine.
Impossible de démarrer une nouvelle session.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>Session « %1 » rouverte</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Démarrer la session</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Annuler et revenir à la session actuelle « %1 »</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Aucun favori choisi, garder les réglages de la session actuelle</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>« %1 » choisi</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Créer une session</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Saisir des notes si besoin</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Nom de session :</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>les poids de cette session sont en %1 ; démarrez une nouvelle session</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>Session pesée en %1 : réglez l'unité de poids sur %1 pour la rouvrir</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>L'unité de poids est maintenant %1, mais aucune nouvelle session n'a pu être démarrée : la session « %2 » a des poids en %3 et n'enregistre plus</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>L'unité de poids est maintenant %1 : la session « %2 » garde ses poids en %3, les nouveaux enregistrements vont dans la session « %4 »</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Petits #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Session &gt; Statistiques</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Statistiques &gt; Configurer</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Statistiques &gt; Rubans</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Statistiques &gt; Rejets</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Statistiques &gt; Lots</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Rapport des rubans</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Rapport des rejets</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Rapport des lots</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Totaux</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Tous les animaux</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Traités</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Rejetés</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Statistique :</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>Appliqué</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>Tri </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Non trié</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Arrêt du tri</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>Parc %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>Parc %1 (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Min</source>
            <comment>Label</comment>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <comment>Label</comment>
            <translation>Max</translation>
        </message>
        <message>
            <source>Session &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Session &gt; Résumé</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Poids</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Nombre</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Éteindre</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>Éteindre complètement l'indicateur</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>Pour plus de réglages</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Page suivante</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Première page</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Charger ou gérer les configurations enregistrées</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Informations à afficher et enregistrer</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Choisir ce qui est enregistré et affiché sur l'écran de pesée</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Tri</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Configurer les modes et plages de tri</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Traitements</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Gérer les traitements et dosages</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Réglages de pesée</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Amortissement, barres/capteurs, résolution et plus</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Enregistrement manuel et automatique</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Connexions</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth et câble série</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Réglages généraux</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Affichage, volume, alimentation</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Gestion des utilisateurs</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Active l'identification et les utilisateurs restreints</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Service</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Réglages avancés (mot de passe requis)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>page %1 sur %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Réglages</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Version du logiciel :</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Général &gt; À propos</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Branche :</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Date de compilation :</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>Date de modif. SVN :</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Modèle :</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Numéro de série :</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) les fabricants de cet indicateur. Tous droits réservés.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>Métrologie légale :</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Enregistrement endommagé, mode inconnu</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Règles commerciales :</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>Non appliquées, capteur sans étalonnage de portée</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Oublier</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Oublier l'appareil</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Configuration...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnostic...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Recherche Bluetooth</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Configuration...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>Recherche Wi-Fi</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Port sortant</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Port entrant</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>Initialisation du Wi-Fi...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Erreur d'initialisation du Wi-Fi.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>Passage du Wi-Fi </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>en point d'accès</translation>
        </message>
        <message>
            <source>off</source>
            <translation>à l'arrêt</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>en mode client</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>Échec du réglage Wi-Fi.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>Le nom de réseau n'est pas valide</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>La clé de réseau n'est pas valide</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Connexion à %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Connexion annulée</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Connecté au réseau %1</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Déconnecté du réseau</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>En attente d'une adresse IP</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Adresse IP attribuée : %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Mode client Wi-Fi terminé : le supplicant s'est arrêté (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Bluetooth &gt; E/S</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Bluetooth &gt; Diagnostic</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Câble série</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Adresse Bluetooth :</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Sans nom (%1)</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Connexion...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Indisponible</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Appareil</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>Nom de l'appareil :</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Adresse Bluetooth :</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Appairé</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Connexion auto</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Classe d'appareil :</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>État de la connexion</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>Connecté en BLE</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth :</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Connexion auto (reste %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Appareils</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Choisissez un appareil et appuyez sur &lt;b&gt;ENTRÉE&lt;/b&gt; pour les options.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>En cas de problème de connexion Bluetooth, maintenez la touche Marche/Arrêt jusqu'à l'écran d'extinction, puis appuyez sur la touche « Éteindre » pour redémarrer l'indicateur. Le code PIN Bluetooth est %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Connexion auto (reste %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Connexion auto :</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Connexion à %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Entrée vers</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>Port 1 – nécessite le câble adaptateur série en option</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>Port 2 – nécessite l'adaptateur deux ports proposé en accessoire</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>Port série USB ancien</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>Appareil connecté : </translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[SSID masqué]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Connexion au réseau Wi-Fi</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Connexion au réseau</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Connecté au réseau Wi-Fi</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Mot de passe non valide</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>Impossible de rejoindre le réseau, appuyez sur « Terminer » pour réessayer.</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Réseau :</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Sécurité :</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>État :</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Mot de passe du réseau Wi-Fi</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Nom (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Autre...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Se connecter manuellement à un réseau</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Configuré et à portée</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Hors de portée</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>Non configuré</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Sélectionnez et appuyez sur "ENTRÉE" pour configurer</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Réseaux Wi-Fi disponibles</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>Appareil générique</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>Câble série</translation>
        </message>
        <message>
            <source>USB</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>WiFi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Weight Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Ticket de pesée</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Heure</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 en texte et %2 en code-barres</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Ticket</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Poids et données</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>par animal</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>à l'enregistrement du poids</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>Sans ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Nouvelle règle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Déplacer la règle</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Trier</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Critères</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Opération</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Recalculer le tri</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>Le tri n'a pas pu être recalculé. Aucun résultat n'a été écrit.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Veuillez patienter, recalcul de la direction de tri
Voir la colonne « %1 » pour les résultats</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>Le tri n'a pas pu être recalculé pour chaque enregistrement. La colonne « %1 » est incomplète.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Tri</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Configuration du tri</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Configuration du tri &gt; Modifier la règle</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>trier vers</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Étiquette</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Modifier l'étiquette</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Sous</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>et après</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>et au-dessus,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>jusqu'au</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>jusqu'à</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Modifier les règles de tri :</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>Les règles sont évaluées de haut en bas.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Modifier les autres réglages de tri</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Activer et configurer le tri pas à pas</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Options pas à pas</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Résumé du tri :</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Modifier les règles de tri :</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Recalculer le tri</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Appliqué à la session actuelle</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Choisir l'information</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Choisir la condition</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Saisir une valeur</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>Le tri se fait quand toutes les conditions sont remplies</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Tri </translation>
        </message>
        <message>
            <source> when</source>
            <translation> quand</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> sur tout animal</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>Parc %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 choisi, mais non configuré</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>égal à</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 est %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>contient</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 est %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> correspond à tous les animaux</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Autres réglages de tri</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Si</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>trier vers</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Flèche</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Parc</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>Tri désactivé. Appuyez sur le bouton ci-dessous pour configurer le tri pas à pas.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>plusieurs critères</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>règles</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>poids</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>gain moyen quotidien</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Tri en %1 voies par %2. Direction affichée en %3. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>flèches</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>parcs</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Attendre l'appui sur la touche d'enregistrement.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Attendre la réception d'un ID.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>Attendre un ID pendant %1 secondes. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Sans ID reçu, l'animal sera trié vers </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Sans ID reçu, l'animal sera trié vers le parc %1</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La %1 de tri sera affichée sur l'écran de pesée.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>flèche</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>direction</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;Après « Terminer », vous pourrez modifier les limites ou règles de tri.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>Tri désactivé.&lt;br&gt;Pour activer le tri, revenez à l'étape 1.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Gain moyen quotidien (GMQ)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>plusieurs critères ou règles</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID facultatif, ne pas attendre d'ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID requis, attendre la réception de l'ID</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID requis, attendre jusqu'à</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automatique, quand le poids est stable :</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automatique, quand le poids est stable et l'ID reçu :</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Attendre la réception de l'ID</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Attendre jusqu'à</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automatique, quand « %1 » est disponible :</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automatique, quand une règle correspond :</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID facultatif, attendre seulement si les règles ont besoin d'informations animal</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>secondes pour l'ID puis trier vers le parc</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>secondes pour l'ID puis trier vers</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>La configuration compte six étapes. Appuyez sur Suite pour avancer</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Tri :</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Afficher la direction de tri sur l'écran de pesée</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Trier les animaux par :</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Poids</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Autre critère unique</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Plusieurs critères avancés</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Tri par règles</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Répartir les animaux en</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>voies</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Afficher la direction de tri en :</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Parcs</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Flèches (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Touche d'enregistrement, pour saisir d'autres informations</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Appuyez sur Terminer pour confirmer</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Trier par « %1 » quand</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>Appuyez sur Terminer quand le transfert est fini</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>Utilisez l'appli Pellucar Pro sur votre mobile pour transférer les informations de la bascule</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Vide)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(Non vide)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Aujourd'hui)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Inférieur à)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Supérieur à)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Égal à)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Différent de)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Contient)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La flèche de tri sera affichée sur l'écran de pesée.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La direction de tri sera affichée sur l'écran de pesée.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Étalonnage d'usine</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdu</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Étalonnage du zéro en cours</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Étalonnage du zéro terminé</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Étalonnage 2 en cours</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Étalonnage 2 terminé</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Étalonnage correct</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Réglage d'étalonnage correct</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>Échec de l'étalonnage</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Étalonnage d'usine :</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>FAIRE LE ZÉRO</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>Brancher 0 mV/V :</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>FAIRE L'ÉTENDUE</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>Brancher 2 mV/V :</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>pas prêt</translation>
        </message>
        <message>
            <source>0 mV/V:</source>
            <translation>0 mV/V :</translation>
        </message>
        <message>
            <source>2 mV/V:</source>
            <translation>2 mV/V :</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites</name>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Date de modification</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>Pour appliquer « %1 », vous devez démarrer une nouvelle session.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>Favori « %1 » chargé</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Choisissez un favori et appuyez sur « Utiliser ».</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Favoris</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Nouvelle session &gt; Favoris</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Rôle</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Utiliser</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Erreur : « %1 » non restauré</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Erreur : indiquez un nom de favori valide</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>Favori « %1 » enregistré</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Erreur : le favori « %1 » n'a pas pu être enregistré</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Enregistrer les réglages actuels comme favori</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Enregistrer un nouveau favori</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Enregistrer </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Sauvegarde automatique des réglages</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Mère</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Père</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Mère %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>%1 de la mère</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>Normale</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>Très grande</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Modifier %1</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Configuration du poids de carcasse</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Pourcentage :</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Modifier le pourcentage</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Configuration des prévisions</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Poids cible :</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Modifier le poids cible</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Date cible :</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>ERREUR : un champ nommé « %1 » existe déjà. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>ERREUR : indiquez un nom de champ valide.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>Général</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Numérique uniquement</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Liste de valeurs</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>Date</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Préfixe</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Suffixe</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Nom du champ :</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>« %1 » est une information historique</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>« %1 » ne change généralement pas, pas d'historique</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>« %1 » change généralement, l'historique est enregistré</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>« %1 » est une information de la session actuelle</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Type de champ :</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Obligatoire :</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Taille d'affichage :</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Valeurs :</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Modifier le nom du champ</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Modifier la description</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Modifier le type de données</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Case obligatoire</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Case répéter (général)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Case répéter (numérique)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Tableau de la liste de valeurs</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Case répéter (liste de valeurs)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Modifier le préfixe</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Case incrément auto</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Doublons permis</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Case répéter (date)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Choisissez un affichage sur l'écran de pesée.</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>Répéter :</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>Valeur de départ :</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>Incrément auto :</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>Doublons permis :</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>Affixe :</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Valeur :</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Général</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 minutes</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 minutes</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 minutes</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 minutes</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Moyen </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Stockage de masse</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Série ancien</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Rétroéclairage :</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Délai du rétroéclairage :</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Son :</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Arrêt auto :</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Réglages d'usine</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Attention :</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>Voulez-vous rétablir les réglages d'usine ? Toutes les données d'animaux et de pesée ainsi que tous les favoris seront supprimés.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Informations à collecter</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Choisir de nouvelles informations à collecter</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>Valeur initiale</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Capteur</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Code capteur :</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Portée :</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Marge de plateforme :</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Résolution du capteur :</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Sensibilité :</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Résolution auto :</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Résolution fine valide :</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Valeurs par défaut</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Mesure du capteur :</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Échelons :</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Étendue étalonnée :</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Modifié :</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Microvolts/échelon :</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/échelon :</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Poids :</translation>
        </message>
        <message>
            <source> mV/V</source>
            <translation> mV/V</translation>
        </message>
        <message>
            <source>Wait... Performing no load measurement.</source>
            <translation>Patientez... mesure à vide en cours.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>Mesure à vide terminée</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Patientez... mesure du poids de test en cours.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>Mesure du poids de test terminée</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Erreur – lecture impossible.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Erreur – poids de test trop petit</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Erreur – le poids de test surcharge la bascule.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Erreur – le capteur a un fort décalage négatif à vide.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Erreur – le signal du capteur est inversé.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Erreur – aucune charge de test sur la plateforme.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Erreur – étalonnage du zéro nécessaire d'abord.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Problème – le poids de test est trop petit pour un étalonnage précis (moins de 3 % de la portée).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Attention – le poids de test est inférieur au tiers de la portée.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Attention – le poids de test dépasse la portée.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Problème – le nombre d'échelons ne peut pas être inférieur à 2.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Attention – les poids de plus de 32767 échelons ne peuvent pas être enregistrés.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Attention – les poids de plus de 8192 échelons ne peuvent pas être enregistrés.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Attention – le nombre d'échelons dépasse 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problème – le poids mesuré de la plateforme plus la portée surchargera l'entrée de l'indicateur à pleine charge. (Plage -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problème – la marge de plateforme plus la portée surchargera l'entrée de l'indicateur à pleine charge. (Plage -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Problème – la portée dans l'autre unité surchargera l'entrée de l'indicateur à pleine charge.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Attention – moins de 0,3 microvolt par échelon : la bascule risque d'être inutilisable.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Attention – moins de 1,0 microvolt par échelon : il est conseillé de rester au-dessus de 1 uV/d.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Attention – en résolution fine, moins de 0,3 microvolt par échelon possible : la bascule risque d'être inutilisable.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Attention – en résolution fine, moins de 1,0 microvolt par échelon possible : il est conseillé de rester au-dessus de 1 uV/d.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Erreur – la table des capteurs est pleine : l'étalonnage d'étendue n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>La résolution %1 n'est plus proposée : la résolution est maintenant %2.</translation>
        </message>
        <message>
            <source> mV/V</source>
            <comment>Units</comment>
            <translation> mV/V</translation>
        </message>
    </context>
    <context>
        <name>Settings_Recording</name>
        <message>
            <source>Settings &gt; Recording &gt; Basic</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Enregistrement &gt; Simple</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Enregistrement &gt; Avancé</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>De base</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Réglages régionaux</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Heure :</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Format de date :</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Heure :</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>Format 24 h :</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Langue :</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Pays :</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>Unité de poids :</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>Pas en charge</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Tension batterie faible</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Courant constant</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Tension constante</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Chargée</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC trop froid, charge suspendue</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC trop chaud, charge suspendue</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>Rétroéclairage LCD</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>Test LCD</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Traitements</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Modifier le traitement</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Renommer le traitement</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; État</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexion service</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Journal</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Réglages avancés</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Gestion des utilisateurs</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Modifier l'utilisateur</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Nouvel utilisateur</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Lumière ambiante :</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Luminosité (%) :</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>Mode USB :</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>État USB :</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>Type de batterie :</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF :</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Saisir le mot de passe de connexion</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Le mot de passe saisi est incorrect</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> octets</translation>
        </message>
        <message>
            <source> mV</source>
            <translation> mV</translation>
        </message>
        <message>
            <source> mA</source>
            <translation> mA</translation>
        </message>
        <message>
            <source>Charge:</source>
            <comment>Label</comment>
            <translation>Charge :</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>Tension batterie :</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Courant batterie :</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>Température SOC :</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Température du chargeur :</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Température carte mère :</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Température du clavier :</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>État de charge :</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Alimentation externe :</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>PWM rétroéclairage (Hz) :</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>Bruit ADC :</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC brut :</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>Taille de la base :</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Étalonnage d'étendue multiple :</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Fonction de sécurité :</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Instructions :
Choisissez une option, puis appuyez sur ENTRÉE.
Appuyez de nouveau sur ENTRÉE pour revenir à cet écran.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Cycle R=&gt;V=&gt;B=&gt;Noir=&gt;Blanc</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Noir fixe</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Blanc fixe</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Intervalle du cycle (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Temps (secondes)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Journal</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>Capteur</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>Non connecté</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Arrêté</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Mémoire pleine</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Journaux d'événements/erreurs</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Journal de débogage :</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Activer la télémétrie :</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>Enregistrement ADC de pesée</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>État de l'enregistrement :</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Durée totale :</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Taille du journal :</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Démarrer l'enregistrement :</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Durée de lecture (secondes) :</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Lire :</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Supprimer le journal :</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Activer la console série :</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>Désactiver le routage auto des EID :</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Activer l'envoi Farlo :</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>Activer l'envoi LIC :</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Activer l'envoi personnalisé :</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>La lecture n'est pas possible tant qu'un mode de métrologie légale est réglé.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Pesée &gt; Étalonnage d'étendue</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Code capteur :</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Choisir la résolution :</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Saisir la portée (pleine échelle) :</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>Faire l'étalonnage du ZÉRO</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Videz la plateforme, puis appuyez sur le bouton :</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Saisir le poids de test utilisé :</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>Faire l'étalonnage d'ÉTENDUE</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Posez le poids de test sur la plateforme, puis appuyez sur le bouton :</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Effacer l'étalonnage d'étendue</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Poids de test en direct (facultatif) :</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Mesure du capteur :</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Message en direct :</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamine;Complément;Vaccin;Drogage</translation>
        </message>
        <message>
            <source>head</source>
            <translation>tête</translation>
        </message>
        <message>
            <source>per</source>
            <translation>par</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;unité</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Ajouter une description facultative</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Quantité répétée :</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>Calculer :</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>Dosage :</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Pas de dosage :</translation>
        </message>
        <message>
            <source>days</source>
            <translation>jours</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Délai d'attente :</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Délai d'attente à l'export :</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Créez un traitement ou sélectionnez-en un ci-dessous puis choisissez une action</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>Il y a six étapes, appuyez sur Suite pour avancer</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Saisissez un nom unique pour le nouveau traitement</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Sert au calcul automatique du dosage</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Sert à alerter si l'animal est en délai d'attente</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Répéter</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calculer d'après le poids vif de l'animal</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>Appuyez sur Terminer pour confirmer</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Choisissez un type de traitement pour « %1 » :</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Saisissez le dosage de « %1 » (facultatif)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Saisissez le(s) délai(s) d'attente de « %1 » (facultatif)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>Options de saisie par défaut pour « %1 » (facultatif)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>Je veux enregistrer un traitement « %1 ».</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>« %1 » est un(e) %2 dosé(e) à %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>« %1 » a un dosage de %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>Aucun délai d'attente n'a été saisi pour ce traitement.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>« %1 » a un délai d'attente (WHP) de %2 jours et un délai à l'export (ESI) de %3 jours.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>« %1 » a un délai d'attente (WHP) de %2 jours.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>« %1 » a un délai à l'export (ESI) de %2 jours.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>« %1 » sera ajouté automatiquement à l'écran de pesée, où vous pourrez enregistrer la quantité et le lot.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>Le nom du traitement est vide. Saisissez un nom</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>« %1 » existe déjà. Saisissez un autre nom</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Créer un traitement</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Informations à enregistrer et afficher</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Description</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Créez un élément ou sélectionnez-en un ci-dessous puis choisissez une action</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>Enregistrer les ID immédiatement</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Doublons permis dans une session</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Les répétitions peuvent remplacer les informations existantes</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>J'enregistre</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>Tri activé. Voir Réglages &gt; Configuration du tri pour les options d'enregistrement et de tri</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Mode d'enregistrement :</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automatique, quand le poids est stable :</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID facultatif, attendre jusqu'à</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>secondes pour l'ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Manuel, à l'appui sur la touche d'enregistrement</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID facultatif, ne pas attendre d'ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID requis, attendre la réception de l'ID</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Appariement des petits – saisie manuelle de la mère et des petits</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID obligatoire, attendre l'ID</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Poids vif</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Toison</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Velours</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3 (bovins)</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3 (ovins)</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>Temps de pesée fixe</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>En mouvement (bananes)</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4 (bovins)</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4 (ovins)</translation>
        </message>
        <message>
            <source>0.1s</source>
            <translation>0.1s</translation>
        </message>
        <message>
            <source>0.3s</source>
            <translation>0.3s</translation>
        </message>
        <message>
            <source>0.5s</source>
            <translation>0.5s</translation>
        </message>
        <message>
            <source>1s</source>
            <translation>1s</translation>
        </message>
        <message>
            <source>1.5s</source>
            <translation>1.5s</translation>
        </message>
        <message>
            <source>2s</source>
            <translation>2s</translation>
        </message>
        <message>
            <source>2.5s</source>
            <translation>2.5s</translation>
        </message>
        <message>
            <source>3s</source>
            <translation>3s</translation>
        </message>
        <message>
            <source>4s</source>
            <translation>4s</translation>
        </message>
        <message>
            <source>5s</source>
            <translation>5s</translation>
        </message>
        <message>
            <source>7s</source>
            <translation>7s</translation>
        </message>
        <message>
            <source>10s</source>
            <translation>10s</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Sur le net</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>Sur le brut</translation>
        </message>
        <message>
            <source>Korvath</source>
            <translation>Korvath</translation>
        </message>
        <message>
            <source>Gallagher 2000 kg</source>
            <translation>Gallagher 2000 kg</translation>
        </message>
        <message>
            <source>Gallagher HD 3500 kg</source>
            <translation>Gallagher HD 3500 kg</translation>
        </message>
        <message>
            <source>Iconix 2000 kg</source>
            <translation>Iconix 2000 kg</translation>
        </message>
        <message>
            <source>Iconix HD 3000 kg</source>
            <translation>Iconix HD 3000 kg</translation>
        </message>
        <message>
            <source>Digi-Star 3300 lb</source>
            <translation>Digi-Star 3300 lb</translation>
        </message>
        <message>
            <source>Digi-Star HD 6600 lb</source>
            <translation>Digi-Star HD 6600 lb</translation>
        </message>
        <message>
            <source>Te Pari DR3 Drafter 1000 kg</source>
            <translation>Te Pari DR3 Drafter 1000 kg</translation>
        </message>
        <message>
            <source>Te Pari HD Bars/Cells 4000 kg</source>
            <translation>Te Pari HD Bars/Cells 4000 kg</translation>
        </message>
        <message>
            <source>Te Pari Cattle Drafter 2000 kg</source>
            <translation>Te Pari Cattle Drafter 2000 kg</translation>
        </message>
        <message>
            <source>Te Pari 600mm 2000 kg</source>
            <translation>Te Pari 600mm 2000 kg</translation>
        </message>
        <message>
            <source>Te Pari Overhead Cells 6800 kg</source>
            <translation>Te Pari Overhead Cells 6800 kg</translation>
        </message>
        <message>
            <source>Damp System:</source>
            <translation>Amortissement :</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Temps de pesée :</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Résolution :</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Type de barre :</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Zéro au démarrage :</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Suivi auto du zéro :</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Pesée inversée :</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Tare :</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Ajouter une ligne</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Voir l'historique de</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Choisissez le champ de session dont voir l'historique</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Du</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Choisissez le type de recherche d'historique</translation>
        </message>
        <message>
            <source>between</source>
            <translation>entre</translation>
        </message>
        <message>
            <source>and</source>
            <translation>et</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>Quel historique « %1 » affichera-t-il ?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Dernier enregistrement « %1 » de l'animal</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>D'une session choisie</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Dernier enregistrement d'une période</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Champ animal </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Champ de pesée </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Saisir le nom</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Ajouter une description facultative</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>Attention ! Le nombre maximal de champs personnalisés est atteint.
Appuyez sur Annuler, puis supprimez des champs inutilisés.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Saisissez un nom</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>Le nom est vide. Saisissez un nom</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>« %1 » existe déjà. Saisissez un autre nom</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>Je veux enregistrer et voir « %1 » pour chaque animal</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>Je veux enregistrer « %1 » et garder un historique pour chaque animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>Je veux enregistrer « %1 » comme ID d'animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>Je veux enregistrer « %1 » comme information de vie de l'animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, d'après « %1 »</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, à partir de l'enregistrement le plus récent.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, à partir de la session « %1 ».&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, à partir du dernier enregistrement entre %1 et %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>un nombre</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>une date</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>un texte libre ou mêlé de chiffres</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>choisi dans une liste</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>« %1 » sera %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>« %1 » sera ajouté automatiquement à l'écran de pesée.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>« %1 » existe déjà. Le champ n'a pas été créé.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>Le nombre maximal de champs personnalisés est atteint. Le champ n'a pas été créé.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>Le champ n'a pas pu être créé.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>Il y a quatre étapes, appuyez sur Suite pour avancer</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Saisissez un nom pour la nouvelle information</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Oui, garder un historique pour chaque animal</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>Non, c'est une information de vie de l'animal</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Historique des informations des sessions précédentes</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Un nombre</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Une date</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>Boucle d'ID de l'animal (de l'animal lui-même, pas du père, de la mère ou des petits)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Un texte libre ou mêlé de chiffres</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Choisi dans une liste</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Appuyez sur Terminer pour confirmer</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>« %1 » change-t-il habituellement ?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>« %1 » sera-t-il toujours ?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 av.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Pesée</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Réglages avancés &gt; Vuda4 avancé</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>Étalonner</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Infos service &gt; Réglages de métrologie légale</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Étalonnages :</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Configurations :</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Attention :</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Ceci incrémentera le compteur d'événements de configuration de métrologie légale.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Ceci incrémentera le compteur d'événements d'étalonnage de métrologie légale.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>Les réglages de métrologie légale n'ont pas pu être enregistrés.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>La charge dépasse la limite de zéro à la mise sous tension.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>Charge trop grande pour la mise à zéro.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>Impossible de mettre à zéro au-delà de la limite de 2 %.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>L'enregistrement de métrologie légale est endommagé : le mode de métrologie légale est inconnu jusqu'à ce qu'il soit réglé à nouveau.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>Métrologie légale :</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Suivi auto du zéro :</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Zéro au démarrage :</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Mode haute résolution :</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Réglages de pesée conservés : mode commercial</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>Impossible de rétablir les réglages d'usine tant qu'un mode Poids et Mesures est actif : l'étalonnage est conservé.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>Impossible de passer en mode démonstration tant qu'un mode Poids et Mesures est actif : les enregistrements sont conservés.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>La configuration initiale ne peut pas être rouverte tant qu'un mode Poids et Mesures est actif.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>Les règles commerciales ne s'appliquent pas : le capteur n'a pas d'étalonnage de portée. Étalonnez-le avant l'usage commercial.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Éteindre</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>Éteindre complètement l'indicateur.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Conseil : débranchez d'abord l'alimentation externe, sinon l'indicateur redémarrera.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux éteindre.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 date de péremption du lot</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 dosage</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 lot</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 date WHP</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 date ESI</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Nouveau traitement %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>Le traitement « %1 » n'a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Saisissez un nouveau nom pour le traitement « %1 ». Les applications existantes du traitement seront aussi modifiées</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Saisissez un nouveau nom de traitement</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>Le traitement doit avoir un nom.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Attention, renommer « %1 » touchera les %2 administrations où « %1 » a déjà été appliqué.</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>Le traitement « %1 » existe déjà, utilisez un autre nom.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>Le traitement « %1 » n'a pas pu être supprimé.</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Supprimer « %1 »</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment supprimer « %1 » de la bascule ?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux supprimer « %1 ».</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Retirer le traitement appliqué</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>L'application de « %1 » n'a pas pu être retirée.</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>Retirer « %1 » de l'animal</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>Retirer « %1 » de « %2 »</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment retirer l'application de « %1 » de la ligne actuelle de la session « %3 » ?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>Voulez-vous vraiment retirer l'application de « %1 » de « %2 » dans la session « %3 » ?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux retirer l'application de « %1 » de la ligne actuelle.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Oui, je veux retirer l'application de « %1 » de « %2 ».</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Recherche de mises à jour...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>Appareil USB connecté</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Lancez Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; sur votre PC</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>L'application Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; sur votre PC permet de transférer des informations vers ou depuis votre bascule.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>la base de données est sur le disque USB tant que le PC le détient</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>La base de données du disque USB n&apos;a pas été reprise : la base de données de la balance a changé pendant que le PC détenait le disque</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>La base de données du disque USB n&apos;a pas été reprise : elle ajoute, modifie ou supprime des enregistrements de poids de cette balance approuvée pour le commerce</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Réglages</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Chercher</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Un document en cours d'écriture via l'API web a été interrompu par une coupure de courant : %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>la liste des animaux est pleine</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>Non enregistré : %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Aucun capteur</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Aucun poids</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>Pas prêt</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Aucun ID d'animal</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Déjà enregistré</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>changement d'écran</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>l&apos;animal a changé après l&apos;appui sur la touche</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Aucune direction de tri</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Tri en cours</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Retirer la mère</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Suspendre la pesée</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Reprendre la pesée</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Repeser</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Définir comme mère</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>En délai d'attente jusqu'au %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>jours</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Animal</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Session</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>Aucune barre de pesée connectée</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Code capteur incorrect</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>Surcharge</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>Sous-charge</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>Mise à zéro</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tarage</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Pesée suspendue</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Poids stable</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Chargez la plateforme</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Poids stable – appuyez sur Enregistrer</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>En attente de : </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>Poids instable</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Poids enregistré</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Poids mis à jour pour %1=« %2 »</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Poids enregistré pour %1=« %2 »</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Surcharge (? pour l'aide)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>NET</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Sous-charge (? pour l'aide)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Date de péremption</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Étalonnage d'usine perdu</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/délai</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Tri désactivé</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>Tri en attente de : %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Trier</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>HAUT</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>GAUCHE</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>DROITE</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>HAUT GAUCHE</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>HAUT DROITE</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>L'enregistrement %1 contient un poids de %2 enregistré sur une balance approuvée pour le commerce : il ne peut être ni modifié ni supprimé</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Le nouvel enregistrement de l'animal %1 contient un poids de %2 : une balance homologuée n'enregistre que ce que sa propre cellule de charge a pesé</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Un poids de %1 que la cellule de charge n'a pas pesé n'est pas écrit dans l'enregistrement %2 : une balance homologuée n'enregistre que ce que sa propre cellule de charge a pesé</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Envoi Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Réglages &gt; Connexions &gt; Wi-Fi &gt; Configurer le réseau Wi-Fi</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>Le nom d'utilisateur ou le mot de passe est incorrect</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Migration de Pellucar Livestock</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock a migré vers une nouvelle plateforme. Les anciens
comptes Pellucar Livestock (Farlo) ne sont donc plus pris en charge. Pour
créer un compte sur la nouvelle plateforme et y migrer vos données, téléchargez
l'appli mobile « Pellucar Pro » depuis la boutique d'applications.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Détails du service</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Saisissez les informations de votre compte :&lt;br&gt;
Si vous n'avez pas de compte, allez sur : &lt;b&gt;%1&lt;/b&gt;, ou créez un compte avec l'appli Pellucar Pro.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>URL d'authentification</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>URL d'authentification utilisateur</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>URL d'envoi</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>URL du service</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>URL d'authentification :</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>URL d'envoi :</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Nom de l'exploitation</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Nom de l'exploitation :</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Nom du compte</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Nom d'utilisateur :</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Fichiers de session</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Nom de l'exploitation :</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Envoi de la session</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Finalisation de l'envoi...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Cela peut prendre quelques instants, merci de patienter.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>Transfert de %1 session vers %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>Transfert de %1 sessions vers %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>Envoi de « %1 »</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>Envoi de %1 terminé</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Validation du compte</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Activation du Wi-Fi...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adresse e-mail</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>Mot de passe %1</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>nom de votre compte</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>mot de passe de votre compte</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Votre</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Choisissez les fichiers de session à envoyer au compte %1 « %2 »</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Choisissez les fichiers de session à envoyer au compte %1</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Recherche des réseaux Wi-Fi...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Tentative de connexion à %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>Connecté à « %1 »</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>Déconnecté de « %1 »</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>Impossible de joindre vos réseaux configurés : rapprochez-vous ou vérifiez vos réglages</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>Impossible de joindre %1 : le Wi-Fi connecté n'a pas d'accès Internet. Essayez un autre réseau Wi-Fi.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>Validation des informations du compte %1</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Compte validé</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Compte non valide</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>Envoyer à %1</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Résumé de l'envoi</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuration Wi-Fi</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout choisir</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Tout désélectionner</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Compte</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>Aucune session choisie pour l'envoi</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 session(s) envoyée(s)</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 session(s) envoyée(s) vers « %2 »</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 session(s) envoyée(s) en partie</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>Échec de l'envoi de %1 session(s)</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Cochez les sessions à réessayer</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Session</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Motif</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>État : %1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>SSID Wi-Fi : </translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>Connecté à %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>SSID Wi-Fi : </translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>Se connecter à un smartphone</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Utilisez l'appli Pellucar Pro pour transférer les informations</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Envoyer à Pellucar Livestock</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Envoyer les sessions à Pellucar Livestock par Wi-Fi</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>Envoyer à LIC</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Envoyer les sessions à LIC par Wi-Fi</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>Envoyer au serveur perso.</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Envoyer les sessions à un serveur personnalisé par Wi-Fi</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Annuler et revenir à l'accueil</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>Mise à jour de la session %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Vie</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Troupeau</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>les paramètres n'ont pas pu être enregistrés</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>la mémoire est pleine</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>la base de données a refusé la modification</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>la base de données a refusé la modification (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>Mémoire presque pleine : %1 Mo restants</translation>
        </message>
    </context>
</TS>
