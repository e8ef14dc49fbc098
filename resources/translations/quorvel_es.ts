<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Todos los animales</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto de búsqueda</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 animal encontrado</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 animales encontrados</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>Su búsqueda "%1" no coincide con ningún animal.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>"%1" cambiado desde "%2"</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>Cambiar %1 a</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>Cambiar %1 "%2" a</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 en el nuevo arete</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Escanear o escribir</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Escribir</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>Es el único ID de este animal. No se puede borrar.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Se borrará este ID. ¿Está seguro?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>No es un tipo de ID</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Introduzca un ID único. Este animal ya tiene este %1.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Introduzca un ID único. Otro animal ya tiene este %1.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Arete de este animal cambiado</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Añadir arete &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Cambiar arete &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>No hay arete registrado para este animal</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Arete actual "%1"</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Cambiar arete de identificación</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Días</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Historial</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>Meses</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Vida</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Días</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>No hay campos de animal personalizados</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>Peso anterior</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>Ganancia media desde la anterior</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Ganancia media desde el primer pesaje</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Días desde el primer pesaje</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> hoy</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> hace %1 días</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Resumen</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <comment>Chart</comment>
            <translation>Peso (%1)</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <comment>Label</comment>
            <translation>Periodo:</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Selector de periodo:</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 meses</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 meses</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 meses</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 años</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 años</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>Fecha</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>Este animal ya está registrado en la sesión</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>"%1" ya lo usa otro animal.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>Introdujo "%1", que ya usa otro animal; cada animal debe tener su propio VID. Para buscar %1 pulse Atrás dos veces y vuelva a introducirlo.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>Es un animal nuevo</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>Introducir un ID buscará otro animal</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>Conexión rechazada</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>El servidor cerró la conexión</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Servidor no encontrado (compruebe la conexión wifi)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Tiempo agotado (compruebe la conexión wifi)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>Operación cancelada</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Fallo de conexión segura (SSL)</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Fallo temporal de la red</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>El proxy rechazó la conexión</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>El proxy cerró la conexión</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>Proxy no encontrado</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Tiempo agotado en el proxy</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>El proxy requiere autenticación</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Error de proxy desconocido</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Acceso denegado</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Cuenta o nombre de usuario no válido</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>Contenido no encontrado</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Error al reenviar el contenido</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Error de contenido desconocido</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Error de red desconocido, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Sin conexión directa a Internet</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Depurar todos los animales</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>animales?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Consejo: para no perder información, haga una copia de sus animales en una memoria USB o PC antes de borrar.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero depurar los datos de animales.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>No se pudieron depurar los animales.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n animal(es) borrado(s)</numerusform>
                <numerusform>%n animal(es) borrado(s)</numerusform>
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
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>Escanear para buscar</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Introducir para buscar</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Escanear para añadir</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Introducir para añadir</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>día</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Cantidad</translation>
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
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Dirección de apartado</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Activar apartado</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Peso estable</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Conteo del grupo</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Obligatorio)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Manual de ayuda</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Cant</translation>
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
            <translation>Promedio</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Prom</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Mínimo</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Mín</translation>
        </message>
        <message>
            <source>Maximum</source>
            <translation>Máximo</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Máx</translation>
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
            <translation>Notas:</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>CANCELAR</translation>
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
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Emparejar crías – sin madre asignada</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1: Escanee una madre, registre los datos y pulse "Asignar madre"</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2: Registre las crías de la madre</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3: Pulse "Quitar madre" cuando estén registradas todas sus crías</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Madre actual</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Número de crías:</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>Pulse "Quitar madre" cuando estén registradas todas sus crías</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Borrar animal</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar este animal y todos sus pesajes?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Consejo: para no perder información, haga una copia de sus animales en una memoria USB o PC antes de borrar.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero borrar este animal.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Borrar "%1"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar "%1" de la báscula?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero borrar "%1".</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>Apartar</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Barra de pesaje conectada</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Poner barra de pesaje a 0</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Encendido (pulsación corta)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Encendido (pulsación larga)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Pantalla de pesaje</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>Comunicación serie</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Emparejado</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Buscar dispositivo</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Emparejar dispositivo</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>MAC:</source>
            <translation>MAC:</translation>
        </message>
        <message>
            <source>RSSI:</source>
            <translation>RSSI:</translation>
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
            <translation>Emparejar crías</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Ejemplo de fábrica para emparejar una madre con sus crías y registrar el sexo de las crías</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Edad</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Edad del animal en meses según la fecha de nacimiento (DOB)</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Peso del vellón</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Peso del terciopelo</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Vellón ant.</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Peso del vellón anterior de este animal</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Terciopelo ant.</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Peso del terciopelo anterior de este animal</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Peso vivo objetivo (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>El peso vivo objetivo se calcula con el peso adulto de la composición racial del animal.
Para usarlo, cada animal necesita raza y fecha de nacimiento.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Nota: el cálculo se basa en un % del peso vivo adulto.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Raza</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Peso vivo adulto (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Elija su idioma:</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Elija su país:</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Pesaje de ganado</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Pesaje de banano</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Elija su aplicación:</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Ajuste hora y fecha:</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Configure su báscula</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Australia</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Nueva Zelanda</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>Estados Unidos de América</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>Canadá</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>Brasil</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>Reino Unido</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>Filipinas</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>Costa Rica</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>China</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>Países Bajos</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Hungría</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japón</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Otro</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Sesiones...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Cintas</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Rechazos</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Lotes</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>Config.</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>Usar favorito</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Enviar datos por Wi-Fi</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Conectar para compartir datos</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Conectar a un móvil</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>Ver informes DA9</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Animal</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Ver información de animales</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Configurar la báscula</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Nueva sesión</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Preparar una nueva sesión</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Ver sesiones</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Ver información de sesiones</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>Está en el inicio</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>Aprender a usar el equipo</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Pesar</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Ir a la pantalla de pesaje</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>Inicio</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>ene</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mar</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>abr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>may</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>ago</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>oct</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dic</translation>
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
            <translation>Opciones del elemento elegido</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Opciones de tabla</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Opciones de columna</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Opciones del animal (fila)</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Opciones de la sesión (fila)</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Accesos directos</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Cambiar arete</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>Más opciones del nombre de campo</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>Modificar ajustes de "%1"...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>Opciones del elemento elegido</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Modificar el elemento...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>Opciones de "%1"</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>Más opciones del nombre de campo</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>Modificar ajustes de "%1"...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Depurar animales</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Ajustes de apartado...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Cambiar arete de este animal...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Corregir arete de este animal...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Todos los animales...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Nueva sesión...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>Metrología legal</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Calibración de fábrica...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Restablecer valores de fábrica...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Ajustes...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Acciones</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Iniciar reparación de la base de datos..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>Borrar "%1"</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Borrar sesión</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>No – borrar solo la sesión "%1"</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Sí – borrar la sesión y sus animales</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Sí – borrar la sesión "%1" y sus %2 animales</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Borrar todas las filas</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Borrar fila</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>Desactivar Wi-Fi</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>Cambiar "%1" para todos</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Corregir</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Insertar fila</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>Subir "%1"</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>Bajar "%1"</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>Quitar "%1" de la pantalla</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>En espera</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Reiniciar equipo</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Ordenar por "%1" (ascendente)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Ordenar por "%1" (descendente)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Ver información de este animal...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Actualizar campo calculado</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>Más ajustes avanzados...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Añadir un animal al equipo</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Borrar registro</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Borrar animal</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Animal nuevo</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Corregir arete de identificación</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>Usar registro</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>Deshacer – BÚSQUEDA DE ID</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Deshacer – ID GUARDADO</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Deshacer – ID BORRADO</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Deshacer – ARETE CAMBIADO</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Borrar todas las sesiones</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Ver sesión</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>Editar "%1"</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>Reabrir</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>Reabrir "%1"</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>Borrar sesión "%1"</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Opciones para borrar la sesión</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>Borrar sesión "%1" y animales</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Mover animales a una sesión nueva...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Mover animales a una sesión existente...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Modificar tratamiento...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Configuración avanzada de barras/celdas</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Calibración de span con pesos de prueba</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Pantalla de configuración del registro</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Pantalla de calibración de fábrica</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Cambiar de animal</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>Cambiar "%1"</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Información a mostrar...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Añadir un animal a la sesión</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Borrar este animal de la sesión</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Añadir arete</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>Mover este registro a otra sesión...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Mover este animal a otra sesión...</translation>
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
            <translation>Selector de resolución</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Campo de capacidad</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Botón: asegurar sin carga</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Editar peso de prueba</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Botón: calibrar span</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Casilla de peso de prueba en vivo</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Todas las sesiones se borran en un solo paso, para que un corte de corriente deje todas o ninguna. El equipo no responde hasta que termine.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sesión no borrada: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Vida del animal: campo personalizado, descripción: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Vida del animal: campos personalizados</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Historial completo: tabla, columna elegida: %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Resumen del animal: editar notas</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Vida del animal: editar VID</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Resumen del animal: editar VID</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Historial completo: editar VID</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Vida del animal: editar EID</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Resumen del animal: editar EID</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Historial completo: editar EID</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Borrando... Espere.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Con muchísimos animales o sesiones puede tardar hasta un minuto.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>No se pudo iniciar la reparación de la base de datos. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Con muchísimos animales puede tardar hasta un minuto.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Mover columna a la izquierda</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Mover columna a la derecha</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Ordenando... Espere.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Actualización en curso...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Con muchos registros puede tardar un poco.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Vida del animal: editar ID personalizado</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Resumen del animal: editar ID personalizado</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Historial completo: editar ID personalizado</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Abra el menú para ordenar la columna</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Valor nuevo:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Cambiar valores del campo</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>¡Introduzca una fecha válida!</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>¡Introduzca una hora válida!</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>¡Introduzca un valor!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>¿Está seguro?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Esta operación se aplica a todos los animales de la sesión activa. ¿Seguro que desea continuar?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Lista de favoritos</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Favorito: nombre</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Favorito: descripción</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Nueva información a recoger: selector de sesión</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Editar fecha desde</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Editar fecha hasta</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>Apagando Wi-Fi, espere.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Enviar datos por Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuración Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>Encendiendo Wi-Fi, espere.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>La base de datos está dañada.

Pulse una tecla para reiniciar y volver a los valores de fábrica.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>Contador de calibraciones de metrología legal.</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>Contador de configuraciones de metrología legal.</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Todos los animales: tabla, columna: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Resumen de sesión: selector de sesión</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Estadísticas de sesión, columna: %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Ajustes Bluetooth: activar</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Dispositivos Bluetooth, columna: %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Campo nuevo, página 1: nombre</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Campo nuevo, página 1: descripción</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Campo nuevo, página 2: peso</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Campo nuevo, página 2: animal</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Campo nuevo, página 2: historial</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Campo nuevo, página 3: número</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Campo nuevo, página 3: fecha</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Campo nuevo, página 3: ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Campo nuevo, página 3: general</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Campo nuevo, página 3: lista de valores</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Campo nuevo, página 3: tabla de la lista de valores</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Crear sesión: nombre de sesión</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Crear sesión: notas de sesión</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>Tabla de campos a mostrar</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>Los animales de sesión no se pueden activar con el apartado activo</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Regla de apartado simple, límite del rango bajo</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Regla de apartado simple, dirección del rango bajo</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Regla de apartado simple, corral del rango bajo</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Regla de apartado simple, límite inferior del rango alto</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Regla de apartado simple, dirección del rango alto</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Regla de apartado simple, corral del rango alto</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Regla de apartado simple, límite inferior del rango medio</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Regla de apartado simple, límite superior del rango medio</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Regla de apartado simple, dirección del rango medio</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Regla de apartado simple, corral del rango medio</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Asistente de apartado: apartado activado</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Asistente de apartado: mostrar dirección en la pantalla de pesaje</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Asistente de apartado: por peso</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Asistente de apartado: por ganancia diaria media</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Asistente de apartado: otro criterio único</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Asistente de apartado: varios criterios avanzados</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Asistente de apartado: dividir animales en n vías</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Asistente de apartado: apartar con corrales</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Asistente de apartado: apartar con flechas</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Liberar animal al pulsar REC</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Liberar animal cuando coincide una regla</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>sin ID registrar el peso</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Tiempo de espera sin EID</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Asistente de apartado: sin ID a flecha</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Asistente de apartado: sin ID a corral</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>Sin ID seguir esperando</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Seleccionando todo... Espere.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Con muchísimas sesiones puede tardar hasta un minuto.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Deseleccionando todo... Espere.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Peso objetivo: tabla de pesos por raza</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Peso objetivo: modelo de edad y porcentaje</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Editar fecha objetivo</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Valor base del autoincremento ya usado.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Editar hora del sistema</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>Selector AM/PM</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Editar fecha</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Editar fecha</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Formato de fecha</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Editar hora del sistema</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>Selector AM/PM</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>Reloj de 24 horas</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Selector de idioma</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Selector de país</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Mostrar en sistema métrico</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Mostrar en sistema imperial</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Modo de retroiluminación</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Sin pesajes, apagar la retroiluminación automáticamente para alargar la batería.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Modo de sonido</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Moviendo... Espere.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Con muchos animales puede tardar hasta un minuto.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Use &lt;b&gt;ENTER&lt;/b&gt; y las flechas para elegir la sesión a la que mover el animal.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>Tipo de dispositivo %1</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Elija la información que se enviará por este puerto.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Casilla: la entrada de ID crea registro</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Si está marcada, el mismo animal puede registrarse varias veces en la misma sesión.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Los valores repetidos sobrescriben</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Elija el tipo de registro de peso</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Captura guardada</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>Error al hacer la captura</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>Modo USB al arrancar</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Elija el tipo de batería principal</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Todas las sesiones: columna: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Resumen de sesión: selector de sesión</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Estadísticas de sesión: columna disponible: %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Estadísticas de sesión, columna: %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Cambie para elegir la primera columna de agrupación</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Cambie para elegir la segunda columna de agrupación</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Cambie para mostrar promedio o total</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Promedio</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Resumen de sesión: notas de sesión</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Escriba una descripción opcional del tratamiento.</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Repetición automática</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calcular según el peso vivo del animal</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Tipo de tratamiento</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Dosis</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Unidad del tratamiento</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Incremento de dosis</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Período de retiro</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Intervalo de sacrificio para exportación</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>Tabla de tratamientos a mostrar</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Nombre del tratamiento</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Unidades del tratamiento</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>Modo USB del usuario al arrancar</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>Entrada de lector de códigos USB</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Activa los ajustes de seguridad</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Rol del usuario</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>Modo de metrología legal.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>Metrología legal: seguimiento automático de cero</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Cero al encender</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Sistema de amortiguación</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Tiempo de pesaje</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Selección de resolución</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Tipo de barra de pesaje</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Seguimiento automático de cero</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Pesaje inverso</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Introduzca el peso del recipiente (neto = bruto - tara)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Dispositivos Wi-Fi, columna: %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Apagando</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Espere</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Ayuda en línea</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Para ayuda en línea, escanee el código o visite: %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Animales de sesión: selector de sesión</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Animales de sesión: animales, columna: %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 se cerró inesperadamente</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 se cerró inesperadamente.
Si vuelve a ocurrir,
contacte con atención al cliente.

Pulse una tecla para continuar.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 ha fallado</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>Lamentablemente %1 ha fallado.
Si vuelve a ocurrir,
contacte con atención al cliente.

Pulse una tecla para continuar.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Aviso de batería baja,
pulse Atrás para confirmar</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Batería baja, conecte el cargador.
Apagando...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Modo de registro de peso – manual</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Modo de registro de peso – emparejar crías</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Modo de registro de peso – automático</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sesiones no borradas: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Quitar emparejamiento</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Reasignar madre</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Reasignar madre</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>Se va a quitar la madre de %1:%2</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>Se va a reasignar la madre de %1:%2 al animal con %3:%4</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>El animal con %1:%2 tiene ahora la madre con %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Madre</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Guardar </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Cancelar </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Terminal</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Guardar información en memoria USB</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>Exportando %1</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>Memoria USB detectada, marque lo que desea guardar</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de datos</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Copia de todos los animales y sesiones</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Archivos de sesión</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>Los archivos se guardaron en la memoria USB</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>Retire la memoria USB para cerrar esta ventana</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Cancelado. Retire la memoria USB para cerrar esta ventana.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>Memoria USB llena, no se pueden guardar (todos) los archivos</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>MEMORIA USB RETIRADA</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Guardando en memoria USB</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Progreso total</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Base de datos</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Modo de reposo</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>Cerrar la sesión del usuario actual</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>Defina una contraseña para una cuenta Maestro antes de activar la seguridad</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Elija un usuario y escriba la contraseña de la cuenta</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Contraseña:</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Demasiadas contraseñas erróneas: espere %n segundo(s) e inténtelo de nuevo</numerusform>
                <numerusform>Demasiadas contraseñas erróneas: espere %n segundo(s) e inténtelo de nuevo</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>La contraseña escrita es incorrecta</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Activar seguridad:</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Lista de usuarios</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Rol:</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>No movido: la sesión "%1" tiene pesos en %2, la sesión de destino en %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Ver sesión:</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Sesión_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Animal movido a "%1" </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>No se pudo mover el animal</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Movido desde "%1"</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Mover a:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto de búsqueda</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>Su búsqueda "%1" no coincide con nada en la sesión.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 elemento(s) encontrado(s)</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Animales</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Todas las sesiones</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Sesión &gt; Todas las sesiones</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto de búsqueda</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>Su búsqueda "%1" no coincide con ninguna sesión.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 sesión(es) encontrada(s)</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>Peso no modificado: %1 %2 está fuera del rango de la báscula, 0 a %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Tratamientos</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Animales de la sesión</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>Tabla de los últimos animales registrados en la sesión</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Sesión &gt; Animales de la sesión</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Mover animal a otra sesión</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Mover animales a una sesión nueva</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Mover animales a una sesión existente</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Borrar todas las sesiones</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar las %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>sesión?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>sesiones?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Consejo: para no perder información, haga una copia de sus sesiones en una memoria USB o PC antes de borrar.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero borrar todas las sesiones.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Borrar sesión</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar la sesión %1?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero borrar %1.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Borrar sesión y animales</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>¿Seguro que quiere borrar la sesión %1 y sus animales?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>Unidades de peso no cambiadas: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Nueva sesión iniciada</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Nueva sesión iniciada y favorito "%1" cargado</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>Memoria llena.
No se puede iniciar una nueva sesión.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>Sesión "%1" reabierta</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Iniciar sesión de pesaje</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Cancelar y volver a la sesión actual "%1"</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Sin favorito elegido, usar ajustes de la sesión actual</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>"%1" elegido</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Crear sesión nueva</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Escriba notas si hace falta</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Nombre de sesión:</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>los pesos de esta sesión están en %1; inicie una nueva sesión</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>Sesión pesada en %1: ajuste la unidad de peso a %1 para reabrirla</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>La unidad de peso ahora es %1, pero no se pudo iniciar una nueva sesión: la sesión "%2" tiene pesos en %3 y ya no registra</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>La unidad de peso ahora es %1: la sesión "%2" conserva sus pesos en %3, los nuevos registros van a la sesión "%4"</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Crías #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Sesión &gt; Estadísticas</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Estadísticas &gt; Configurar</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Estadísticas &gt; Cintas</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Estadísticas &gt; Rechazos</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Estadísticas &gt; Lotes</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Informe de cintas</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Informe de rechazos</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Informe de lotes</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Totales</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Todos los animales</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Procesados</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Rechazados</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Estadística:</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>Aplicado</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>Apartado </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Sin apartar</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Alto de apartado</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>Corral %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>Corral %1 (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Promedio</translation>
        </message>
        <message>
            <source>Min</source>
            <comment>Label</comment>
            <translation>Mín</translation>
        </message>
        <message>
            <source>Max</source>
            <comment>Label</comment>
            <translation>Máx</translation>
        </message>
        <message>
            <source>Session &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Sesión &gt; Resumen</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Cantidad</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>Apagar el indicador por completo</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>Para más opciones de configuración</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Cargar o gestionar configuraciones guardadas</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Información a mostrar y registrar</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Personalice qué se guarda y qué se ve en la pantalla de pesaje</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Apartado</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Configurar modos y rangos de apartado</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Tratamientos</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Gestionar tratamientos y dosis</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Ajustes de pesaje</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Amortiguación, barras/celdas, resolución y más</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Opciones de registro manual y automático</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Conexiones</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth y cable serie</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Configuración general</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Pantalla, volumen, energía</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Gestión de usuarios</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Activa la autenticación y usuarios restringidos</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Servicio</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Ajustes avanzados (requiere contraseña)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>página %1 de %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Versión de software:</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; General &gt; Acerca de</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Rama:</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Fecha de compilación:</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>Fecha de cambio SVN:</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Modelo:</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Número de serie:</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) los fabricantes de este indicador. Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>Metrología legal:</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Registro dañado, modo desconocido</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Reglas comerciales:</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>No en vigor, celda sin calibración de rango</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Olvidar</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Olvidar dispositivo</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Configuración...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnóstico...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Búsqueda Bluetooth</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Configuración...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>Búsqueda Wi-Fi</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>No conectado</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Puerto de salida</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Puerto de entrada</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>Iniciando Wi-Fi...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Error al iniciar el Wi-Fi.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>Poniendo el Wi-Fi </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>en punto de acceso</translation>
        </message>
        <message>
            <source>off</source>
            <translation>en apagado</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>en modo cliente</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>Falló el ajuste de Wi-Fi.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>El nombre de red no es válido</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>La clave de red no es válida</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Conectando a %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Conexión cancelada</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Conectado a la red %1</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Desconectado de la red</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>Esperando dirección IP</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Dirección IP asignada: %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Modo cliente Wi-Fi terminado: el supplicant se detuvo (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Bluetooth &gt; E/S</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Bluetooth &gt; Diagnóstico</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Cable serie</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Dirección Bluetooth:</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Sin nombre (%1)</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Conectando...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>No disponible</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Dispositivo</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>Nombre del dispositivo:</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Dirección Bluetooth:</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Emparejado</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Conexión automática</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Clase de dispositivo:</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Estado de conexión</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>Conectado por BLE</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth:</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Conexión automática (quedan %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Elija un dispositivo y pulse &lt;b&gt;ENTER&lt;/b&gt; para ver opciones.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Si tiene problemas de conexión Bluetooth, mantenga pulsada la tecla de encendido hasta que aparezca la pantalla de apagado y pulse la tecla "Apagar" para reiniciar el indicador. El PIN Bluetooth es %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Conexión automática (quedan %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Conexión automática:</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Conexión a %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Entrada a</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Desde</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>Puerto 1 – requiere el cable adaptador serie opcional</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>Puerto 2 – requiere el adaptador de dos puertos, accesorio opcional</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>Puerto serie USB heredado</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>Dispositivo conectado: </translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[SSID oculto]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Conectando a la red Wi-Fi</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Conectando a la red</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Conectado a la red Wi-Fi</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Contraseña no válida</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>No se pudo unir a la red, pulse "Terminar" para reintentar.</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Red:</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Seguridad:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Contraseña de la red Wi-Fi</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Nombre (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Otra...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Conectar manualmente a una red</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Configurada y en alcance</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Fuera de alcance</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>No configurada</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Seleccione y pulse "ENTER" para configurar</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Redes Wi-Fi disponibles</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>Dispositivo genérico</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>Cable serie</translation>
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
            <translation>Ticket de pesaje</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Hora</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 en texto y %2 en código de barras</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Ticket</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Peso y datos</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>por animal</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>al registrar el peso</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>Sin ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Regla nueva</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Mover regla</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Apartar</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Criterios</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Operación</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Recalcular apartado</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>No se pudo recalcular el apartado. No se escribió ningún resultado.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Espere, recalculando la dirección de apartado
Vea los resultados en la columna "%1"</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>No se pudo recalcular el apartado de todos los registros. La columna "%1" está incompleta.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Apartado</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Configuración de apartado</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Configuración de apartado &gt; Editar regla</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>apartar a</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Etiqueta</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Editar etiqueta</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Antes de</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Menos de</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>y después</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>y más,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>hasta</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>hasta</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Cambiar reglas de apartado:</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>Las reglas se evalúan de arriba abajo.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Cambiar otros ajustes de apartado</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Activar y configurar el apartado paso a paso</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Opciones paso a paso</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Resumen de apartado:</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Cambiar reglas de apartado:</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Recalcular apartado</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Aplicado a la sesión actual</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Elegir información</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Elegir condición</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Introducir un valor</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>Se aparta cuando se cumplen todas las condiciones</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Apartado </translation>
        </message>
        <message>
            <source> when</source>
            <translation> cuando</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> en cualquier animal</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>ALTO</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>Corral %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 elegido, pero no configurado</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>igual a</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 es %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>contiene</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 es %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> coincide con todos los animales</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Otros ajustes de apartado</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Si</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>apartar a</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Flecha</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Corral</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>Apartado desactivado. Pulse el botón de abajo para configurarlo paso a paso.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>varios criterios</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>reglas</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>peso</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>ganancia diaria media</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Apartado en %1 vías por %2. Dirección mostrada como %3. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>flechas</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>corrales</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Esperar a que se pulse la tecla de registro.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Esperar a recibir un ID.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>Esperar un ID durante %1 segundos. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Si no se recibe ID, el animal se apartará a </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Si no se recibe ID, el animal se apartará al corral %1</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La %1 de apartado se mostrará en la pantalla de pesaje.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>flecha</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>dirección</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;Tras pulsar Terminar podrá modificar los límites o reglas de apartado.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>Apartado desactivado.&lt;br&gt;Para activarlo, vuelva al paso 1.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Ganancia diaria media (GDM)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>varios criterios o reglas</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID opcional, no esperar ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID obligatorio, esperar a recibir ID</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID obligatorio, esperar hasta</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automático, con peso estable:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automático, con peso estable e ID recibido:</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Esperar a recibir ID</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Esperar hasta</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automático, cuando "%1" esté disponible:</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automático, cuando coincide una regla:</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID opcional, esperar solo si las reglas necesitan datos del animal</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>segundos por ID y luego apartar al corral</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>segundos por ID y luego apartar a</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>La configuración tiene seis pasos. Pulse Siguiente para avanzar</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Apartado:</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Mostrar dirección de apartado en la pantalla de pesaje</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Clasificar animales por:</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Otro criterio único</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Varios criterios avanzados</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Apartado por reglas</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Dividir animales en</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>vías</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Mostrar dirección de apartado como:</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Corrales</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Flechas (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Tecla de registro pulsada, para poder introducir otra información</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Pulse Terminar para confirmar</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Apartar por "%1" cuando</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>Pulse Terminar cuando acabe la transferencia de datos</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>Use la app Pellucar Pro en su móvil para transferir información de la báscula</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Vacío)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(No vacío)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Hoy)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Menor que)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Mayor que)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Igual a)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Distinto de)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Contiene)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La flecha de apartado se mostrará en la pantalla de pesaje.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;La dirección de apartado se mostrará en la pantalla de pesaje.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Calibración de fábrica</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdido</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Calibrando cero</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Calibración de cero terminada</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Calibrando punto dos</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Calibración del punto dos terminada</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Calibración correcta</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Ajuste de calibración correcto</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>Falló la calibración</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Calibración de fábrica:</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>HACER CERO</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>Conectar 0 mV/V:</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>HACER SPAN</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>Conectar 2 mV/V:</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>no listo</translation>
        </message>
        <message>
            <source>0 mV/V:</source>
            <translation>0 mV/V:</translation>
        </message>
        <message>
            <source>2 mV/V:</source>
            <translation>2 mV/V:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites</name>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Fecha de modificación</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>Para aplicar "%1" debe iniciar una sesión nueva.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>Favorito "%1" cargado</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Elija un favorito y pulse "Usar".</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Favoritos</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Nueva sesión &gt; Favoritos</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Nombre de usuario</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Rol</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Usar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Guardar nuevo</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Error: "%1" no restaurado</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Error: indique un nombre de favorito válido</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>Favorito "%1" guardado</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Error: no se pudo guardar el favorito "%1"</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Guardar los ajustes actuales como favorito</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Guardar favorito nuevo</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Guardar </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Copia automática de los ajustes</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Madre</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Padre</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Madre %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>%1 de la madre</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>Muy grande</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Modificar %1</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Configuración del peso de canal</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Porcentaje:</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Editar porcentaje</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Configuración de predicciones</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Peso objetivo:</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Editar peso objetivo</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Fecha objetivo:</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>ERROR: ya existe un campo llamado "%1". Elija otro.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>ERROR: indique un nombre de campo válido.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>General</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Solo números</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Lista de valores</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Prefijo</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Sufijo</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Nombre del campo:</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>"%1" es información histórica</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>"%1" normalmente no cambia, no se guarda historial</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>"%1" normalmente cambia, se guarda historial</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>"%1" es información de la sesión actual</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Tipo de campo:</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Obligatorio:</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Tamaño en pantalla:</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Valores:</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Editar nombre del campo</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Editar descripción</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Editar tipo de dato</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Casilla obligatorio</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Casilla repetir (general)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Casilla repetir (numérico)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Tabla de lista de valores</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Casilla repetir (lista de valores)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Editar prefijo</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Casilla autoincremento</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Permitir duplicados</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Casilla repetir (fecha)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Elija una vista en la pantalla de pesaje.</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>Repetir:</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>Valor base:</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>Autoincr.:</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>Permitir duplicados:</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>Afijo:</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Valor:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; General</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 minutos</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 minutos</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 minutos</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 minutos</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Bajo</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Medio </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Almacenamiento masivo</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Serie heredado</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Retroiluminación:</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Tiempo de retroiluminación:</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Sonido:</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Apagado automático:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Restablecer fábrica</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Aviso:</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>¿Desea volver a los valores de fábrica? Se borrarán todos los datos de animales y pesajes y todos los favoritos.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Información a recoger</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Elegir nueva información a recoger</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>Valor inicial</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Celda de carga</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Código de celda:</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Capacidad:</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Margen de plataforma:</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Resolución de celda:</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Sensibilidad:</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Resolución automática:</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Resolución fina válida:</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Valores predeterminados</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Medición de la celda:</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Divisiones:</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Span calibrado:</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Modificado:</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Microvoltios/división:</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/división:</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Peso:</translation>
        </message>
        <message>
            <source> mV/V</source>
            <translation> mV/V</translation>
        </message>
        <message>
            <source>Wait... Performing no load measurement.</source>
            <translation>Espere... midiendo sin carga.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>Medición sin carga terminada</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Espere... midiendo el peso de prueba.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>Medición del peso de prueba terminada</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Error – no se obtiene una lectura buena.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Error – peso de prueba demasiado pequeño</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Error – el peso de prueba sobrecarga la báscula.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Error – la celda tiene un gran desvío negativo sin carga.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Error – la señal de la celda está invertida.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Error – no hay carga de prueba en la plataforma.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Error – primero hace falta la calibración de cero.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Problema – el peso de prueba es muy pequeño para una calibración exacta (menos del 3 % de la capacidad).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Precaución – el peso de prueba es menor que 1/3 de la capacidad.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Precaución – el peso de prueba supera la capacidad.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Problema – el número de divisiones no puede ser menor que 2.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Precaución – no se pueden registrar pesos de más de 32767 divisiones.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Precaución – no se pueden registrar pesos de más de 8192 divisiones.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Precaución – el número de divisiones supera 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problema – el peso medido de la plataforma más la capacidad sobrecargará la entrada del indicador a plena carga. (Rango -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problema – el margen de plataforma más la capacidad sobrecargará la entrada del indicador a plena carga. (Rango -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Problema – la capacidad en la otra unidad sobrecargará la entrada del indicador a plena carga.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Precaución – menos de 0,3 microvoltios por división: la báscula puede no ser utilizable.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Precaución – menos de 1,0 microvoltio por división: se recomienda estar por encima de 1 uV/d.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Precaución – en resolución fina puede haber menos de 0,3 microvoltios por división: la báscula puede no ser utilizable.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Precaución – en resolución fina puede haber menos de 1,0 microvoltio por división: se recomienda estar por encima de 1 uV/d.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Error – la tabla de celdas está llena: la calibración de span no se guardó.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>La resolución %1 ya no está disponible: la resolución es ahora %2.</translation>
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
            <translation>Ajustes &gt; Registro &gt; Básico</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Registro &gt; Avanzado</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Configuración regional</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Formato de fecha:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>Formato 24 h:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>País:</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>Unidad de peso:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>No está cargando</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Tensión de batería baja</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Corriente constante</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Tensión constante</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Carga completa</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC demasiado frío, carga en pausa</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC demasiado caliente, carga en pausa</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>Luz de fondo LCD</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>Prueba LCD</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Tratamientos</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Modificar tratamiento</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Renombrar tratamiento</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Estado</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Acceso de servicio</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Registro</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Ajustes avanzados</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Gestión de usuarios</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Modificar usuario</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Usuario nuevo</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Luz ambiente:</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Brillo (%):</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>Modo USB:</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>Estado USB:</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>Tipo de batería:</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF:</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>No conectado</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Introduzca la contraseña de acceso</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>La contraseña escrita es incorrecta</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> bytes</translation>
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
            <translation>Carga:</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>Tensión de batería:</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Corriente de batería:</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura SOC:</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura del cargador:</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura de placa base:</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura del teclado:</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>Estado de carga:</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Alimentación externa:</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>PWM de retroiluminación (Hz):</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>Ruido ADC:</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC en bruto:</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>Tamaño de BD:</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Calibración de span múltiple:</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Función de seguridad:</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Instrucciones:
Elija una opción y pulse ENTER.
Pulse ENTER de nuevo para volver a esta pantalla.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Ciclo R=&gt;G=&gt;B=&gt;Negro=&gt;Blanco</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Negro fijo</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Blanco fijo</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Intervalo del ciclo (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Tiempo (segundos)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>Célula de carga</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>No conectado</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Detenido</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Reproduciendo</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Grabando</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Memoria llena</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Registros de eventos/errores</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Registro de depuración:</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Activar telemetría:</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>Registro ADC de pesaje</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>Estado del registro:</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Tiempo total:</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Tamaño del registro:</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Iniciar registro:</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Tiempo de reproducción (segundos):</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Reproducir:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Borrar registro:</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Activar consola serie:</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>Desactivar envío automático de EID:</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Activar envío a Farlo:</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>Activar envío a LIC:</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Activar envío personalizado:</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>La reproducción no es posible mientras haya un modo de metrología legal ajustado.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Pesaje &gt; Calibración de span</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Código de celda:</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Elija la resolución:</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Introduzca la capacidad (escala completa):</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>Hacer calibración de CERO</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Asegure que no hay carga en la plataforma y pulse el botón:</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Introduzca el peso de prueba a usar:</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>Hacer calibración de SPAN</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Ponga el peso de prueba en la plataforma y pulse el botón:</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Borrar calibración de span</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Peso de prueba en vivo (opcional):</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Medición de la celda:</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Mensaje en vivo:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamina;Suplemento;Vacuna;Antiparasitario oral</translation>
        </message>
        <message>
            <source>head</source>
            <translation>cabeza</translation>
        </message>
        <message>
            <source>per</source>
            <translation>por</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;unidad</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Añadir descripción opcional</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Cantidad a repetir:</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>Calcular:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>Dosis:</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Incremento de dosis:</translation>
        </message>
        <message>
            <source>days</source>
            <translation>días</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Período de retiro:</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Intervalo de sacrificio para exportación:</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Cree uno nuevo o marque un tratamiento abajo y elija una acción</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>Hay seis pasos, pulse Siguiente para avanzar</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Introduzca un nombre único para el nuevo tratamiento</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Sirve para calcular la dosis automáticamente</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Sirve para avisar si el animal está en período de retiro</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calcular según el peso vivo del animal</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>Pulse Terminar para confirmar</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Elija un tipo de tratamiento para "%1":</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Introduzca la dosis de "%1" (opcional)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Introduzca los períodos de retiro de "%1" (opcional)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>Opciones de entrada predeterminadas para "%1" (opcional)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>Quiero registrar un tratamiento "%1".</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>"%1" es un(a) %2 con una dosis de %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>"%1" tiene una dosis de %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>No se ha introducido período de retiro para este tratamiento.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>"%1" tiene un período de retiro (WHP) de %2 días y un intervalo de sacrificio para exportación (ESI) de %3 días.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>"%1" tiene un período de retiro (WHP) de %2 días.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>"%1" tiene un intervalo de sacrificio para exportación (ESI) de %2 días.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>"%1" se añadirá automáticamente a la pantalla de pesaje, donde podrá registrar la cantidad y el lote.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>El nombre del tratamiento está vacío. Escriba un nombre</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>"%1" ya existe. Escriba otro nombre</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Crear un tratamiento nuevo</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Información a registrar y mostrar</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Cree uno nuevo o marque un elemento abajo y elija una acción</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>Registrar ID al instante</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Permitir duplicados en una sesión</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Permitir que la repetición sobrescriba la información</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>Estoy registrando</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>Apartado activado. Vea Ajustes &gt; Configuración de apartado para las opciones de registro y apartado</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Modo de registro:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automático, con peso estable:</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID opcional, esperar hasta</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>segundos por ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Manual, al pulsar la tecla de registro</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID opcional, no esperar ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID obligatorio, esperar a recibir ID</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Emparejar crías – introducir madre y crías manualmente</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID obligatorio, esperar ID</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Peso vivo</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Vellón</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Terciopelo</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3 (bovinos)</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3 (ovinos)</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>Tiempo de pesaje fijo</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Promedio</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>En movimiento (banano)</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4 (bovinos)</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4 (ovinos)</translation>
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
            <translation>Apagado</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Sobre neto</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>Sobre bruto</translation>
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
            <translation>Amortiguación:</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Tiempo de pesaje:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolución:</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Tipo de barra:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Cero al encender:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Seguim. auto de cero:</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Pesaje inverso:</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Fijar tara:</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Añadir fila</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Ver historial de</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Elija el campo de sesión cuyo historial ver</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Desde</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Elija el tipo de búsqueda de historial</translation>
        </message>
        <message>
            <source>between</source>
            <translation>entre</translation>
        </message>
        <message>
            <source>and</source>
            <translation>y</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>¿Qué historial mostrará "%1"?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Último registro "%1" del animal</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>De una sesión elegida</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Último registro en un periodo</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Campo de animal </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Campo de pesaje </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Escriba el nombre</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Añadir descripción opcional</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>¡Aviso! Ha llegado al máximo de campos personalizados.
Pulse Cancelar y borre algunos campos sin uso.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Escriba un nombre</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>El nombre está vacío. Escriba un nombre</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>"%1" ya existe. Escriba otro nombre</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>Quiero registrar y ver "%1" para cada animal</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>Quiero registrar "%1" y guardar un historial para cada animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>Quiero registrar "%1" como ID del animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>Quiero registrar "%1" como información de vida del animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, según "%1"</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, del registro más reciente.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, de la sesión "%1".&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, del último registro entre %1 y %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>un número</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>una fecha</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>cualquier texto o mezcla de texto y números</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>elegido de una lista</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>"%1" será %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>"%1" se añadirá automáticamente a la pantalla de pesaje.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>"%1" ya existe. El campo no se creó.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>Ha llegado al máximo de campos personalizados. El campo no se creó.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>No se pudo crear el campo.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>Hay cuatro pasos, pulse Siguiente para avanzar</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Introduzca un nombre para la nueva información</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Sí, guardar un historial para cada animal</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>No, es información de vida del animal</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Historial de información de sesiones anteriores</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Un número</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Una fecha</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>Arete del animal (del propio animal, no del padre, la madre ni las crías)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Cualquier texto o mezcla de texto y números</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Elegido de una lista</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Pulse Terminar para confirmar</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>¿Cambiará "%1" normalmente?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>¿"%1" será siempre?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 avz.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Pesaje</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Ajustes avanzados &gt; Vuda4 avanzado</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>Calibrar</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Info servicio &gt; Ajustes de metrología legal</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Calibraciones:</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Configuraciones:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Aviso:</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Esto aumentará el contador de eventos de configuración de metrología legal.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>¿Desea continuar?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Esto aumentará el contador de eventos de calibración de metrología legal.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Apagado</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>No se pudieron guardar los ajustes de metrología legal.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>La carga está fuera del límite de cero al encender.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>Carga demasiado grande para poner a cero.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>No se puede poner a cero más allá del límite del 2 %.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>El registro de metrología legal está dañado: el modo de metrología legal es desconocido hasta que se vuelva a ajustar.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>Metrología legal:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Seguim. auto de cero:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Cero al encender:</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Modo de alta resolución:</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Ajustes de pesaje conservados: modo comercial</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>No se pueden restaurar los valores de fábrica mientras haya un modo de Pesas y Medidas: la calibración se mantiene.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>No se puede entrar en el modo de demostración mientras haya un modo de Pesas y Medidas: los registros se mantienen.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>La configuración inicial no se puede abrir de nuevo mientras haya un modo de Pesas y Medidas.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>Las reglas comerciales no están en vigor: la celda de carga no tiene calibración de rango. Calíbrela antes del uso comercial.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>Apagar el indicador por completo.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Consejo: desconecte primero la alimentación externa; si no, el indicador se reiniciará.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero apagar.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 fecha de caducidad del lote</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 dosis</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 lote</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 fecha WHP</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 fecha ESI</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Tratamiento nuevo %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renombrar</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>No se pudo guardar el tratamiento "%1".</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Introduzca un nombre nuevo para el tratamiento "%1". También cambiarán las aplicaciones existentes del tratamiento</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Introduzca un nombre de tratamiento nuevo</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>El tratamiento debe tener un nombre.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Atención: renombrar "%1" afectará a las %2 aplicaciones en las que ya se aplicó "%1".</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>El tratamiento "%1" ya existe, use otro nombre.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>No se pudo borrar el tratamiento "%1".</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Borrar "%1"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea borrar "%1" de la báscula?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero borrar "%1".</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Quitar tratamiento aplicado</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>No se pudo quitar la aplicación de "%1".</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>Quitar "%1" del animal</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>Quitar "%1" de "%2"</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea quitar la aplicación de "%1" en la fila actual de la sesión "%3"?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>¿Seguro que desea quitar la aplicación de "%1" de "%2" en la sesión "%3"?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero quitar la aplicación de "%1" de la fila actual.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Sí, quiero quitar la aplicación de "%1" de "%2".</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Buscando actualizaciones...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>Dispositivo USB conectado</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Ejecute Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; en su PC</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>Con la aplicación Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; en su PC puede transferir información a su báscula o desde ella.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>la base de datos está en el disco USB mientras el PC lo tiene</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>No se tomó la base de datos del disco USB: la base de datos de la báscula cambió mientras el PC tenía el disco</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>No se tomó la base de datos del disco USB: añade, cambia o elimina registros de peso de esta báscula aprobada para comercio</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Ajustes</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Un documento que se escribía a través de la API web se interrumpió por un corte de energía: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>la lista de animales está llena</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>No registrado: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Sin célula de carga</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Sin peso</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>No está listo</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Sin ID de animal</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Ya registrado</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>cambio de pantalla</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>el animal cambió después de pulsar la tecla</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Sin dirección de apartado</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Apartado en curso</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Quitar madre</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Pausar pesaje</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Reanudar pesaje</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Repesar</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Asignar madre</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>En período de retiro hasta %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>días</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Animal</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Sesión</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>No hay barra de pesaje conectada</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Código de celda incorrecto</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>Sobrecarga</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>Subcarga</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>Poniendo a cero</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tarando</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Pesaje en pausa</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Peso estable</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Cargue la plataforma</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Peso estable – pulse registrar</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>Esperando: </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>Peso no estable</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Peso registrado</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Peso actualizado para %1="%2"</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Peso registrado para %1="%2"</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Sobrecarga (pulse ? para ayuda)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>NETO</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Subcarga (pulse ? para ayuda)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Fecha de caducidad</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Calibración de fábrica perdida</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/tiempo</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Apartado desactivado</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>Apartado esperando: %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Apartar</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>ARRIBA</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>IZQUIERDA</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>DERECHA</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>ARRIBA IZQUIERDA</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>ARRIBA DERECHA</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>ALTO</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>El registro %1 tiene un peso de %2 registrado en una báscula aprobada para comercio: no se puede cambiar ni eliminar</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>El nuevo registro del animal %1 tiene un peso de %2: una báscula aprobada para comercio solo registra lo que pesó su propia celda de carga</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Un peso de %1 que la celda de carga no pesó no se escribe en el registro %2: una báscula aprobada para comercio solo registra lo que pesó su propia celda de carga</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Enviar datos por Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Ajustes &gt; Conexiones &gt; Wi-Fi &gt; Configurar red Wi-Fi</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>El usuario o la contraseña son incorrectos</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Migración de Pellucar Livestock</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock se ha trasladado a una nueva plataforma. Por ello las
cuentas antiguas de Pellucar Livestock (Farlo) ya no se usan. Si desea
crear una cuenta en la nueva plataforma y migrar sus datos, descargue la
app móvil "Pellucar Pro" de la tienda de aplicaciones.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Datos del servicio</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Introduzca los datos de su cuenta:&lt;br&gt;
Si no tiene cuenta, vaya a: &lt;b&gt;%1&lt;/b&gt;, o cree una con la app Pellucar Pro.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>URL de autenticación</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>URL de autenticación de usuario</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>URL de envío</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>URL del servicio</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>URL de autenticación:</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>URL de envío:</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Nombre de la finca</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Nombre de la finca:</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Nombre de la cuenta</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Archivos de sesión</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Nombre de la finca:</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Enviando sesión</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Finalizando el envío...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Puede tardar unos momentos, disculpe la espera.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>Transfiriendo %1 sesión a %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>Transfiriendo %1 sesiones a %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>Enviando "%1"</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>Envío de %1 terminado</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Validando la cuenta</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Encendiendo Wi-Fi...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>Contraseña de %1</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>el nombre de su cuenta</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>la contraseña de su cuenta</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Su</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Elija los archivos de sesión a enviar a la cuenta %1 "%2"</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Elija los archivos de sesión a enviar a la cuenta %1</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Buscando redes Wi-Fi...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Intentando conectar a %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>Conectado a "%1"</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>Desconectado de "%1"</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>No se puede conectar a sus redes configuradas; acérquese o revise sus ajustes</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>No se puede conectar a %1 porque el Wi-Fi conectado no tiene acceso a Internet. Pruebe con otra red Wi-Fi.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>Validando los datos de la cuenta %1</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Cuenta validada</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Cuenta no válida</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>Enviar a %1</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Resumen del envío</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuración Wi-Fi</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Deseleccionar todo</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Cuenta</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>No hay sesiones elegidas para enviar</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 sesión(es) enviada(s)</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 sesión(es) enviada(s) a "%2"</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 sesión(es) enviada(s) en parte</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 sesión(es) no se pudieron enviar</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Marque las sesiones a reintentar</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Sesión</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Motivo</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>Iniciando</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>Estado: %1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>No conectado</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>SSID Wi-Fi: </translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>Conectado a %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>SSID Wi-Fi: </translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>Conectar a un smartphone</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Use la app Pellucar Pro para transferir información</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Enviar a Pellucar Livestock</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Enviar sesiones a Pellucar Livestock por Wi-Fi</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>Enviar a LIC</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Enviar sesiones a LIC por Wi-Fi</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>Enviar a servidor propio</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Enviar sesiones a un servidor propio por Wi-Fi</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Cancelar y volver al inicio</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>Actualizando sesión %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Vida</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Todos los animales</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>no se pudieron guardar los ajustes</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>la memoria está llena</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>la base de datos rechazó el cambio</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>la base de datos rechazó el cambio (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>Memoria casi llena: quedan %1 MB</translation>
        </message>
    </context>
</TS>
