<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Todos os animais</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto da busca</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 animal encontrado</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 animais encontrados</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>Sua busca "%1" não encontrou nenhum animal.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>"%1" alterado de "%2"</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>Alterar %1 para</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>Alterar %1 "%2" para</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 no novo brinco</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Ler ou digitar</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Digitar</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>Este é o único ID deste animal. Não pode ser apagado.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Este ID será apagado. Tem certeza?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>Não é um tipo de ID</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Digite um ID único. Este animal já tem este %1.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Digite um ID único. Outro animal já tem este %1.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Brinco deste animal alterado</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Adicionar brinco &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Alterar brinco &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>Nenhum brinco registrado para este animal</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Brinco atual "%1"</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Alterar brinco de identificação</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Etapa %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Dias</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Histórico</translation>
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
            <translation>Dias</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>Nenhum campo de animal personalizado</translation>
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
            <translation>Ganho médio desde a anterior</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Ganho médio desde a primeira pesagem</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Dias desde a primeira pesagem</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> hoje</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> há %1 dias</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Animal &gt; Resumo</translation>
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
            <translation>Período:</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Seletor de período:</translation>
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
            <translation>3 anos</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 anos</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>Data</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>Este animal já foi registrado na sessão</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>"%1" já é usado por outro animal.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>Você digitou "%1", que já é usado por outro animal; cada animal precisa de um VID próprio. Para consultar %1 pressione Voltar duas vezes e digite de novo.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>Este é um animal novo</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>Digitar um ID vai buscar outro animal</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>Conexão recusada</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>O servidor encerrou a conexão</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Servidor não encontrado (verifique a conexão wifi)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Tempo esgotado (verifique a conexão wifi)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>Operação cancelada</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Falha na conexão segura (SSL)</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Falha temporária da rede</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>O proxy recusou a conexão</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>O proxy encerrou a conexão</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>Proxy não encontrado</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Tempo esgotado no proxy</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>O proxy exige autenticação</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Erro de proxy desconhecido</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Acesso negado</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Conta ou nome de usuário inválido</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>Conteúdo não encontrado</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Usuário ou senha inválidos. Tente novamente.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Erro ao reenviar o conteúdo</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Erro de conteúdo desconhecido</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Erro de rede desconhecido, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Sem conexão direta com a Internet</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Limpar todos os animais</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>animais?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Dica: para não perder informações, faça cópia dos animais em um pen drive ou PC antes de apagar.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero limpar os dados dos animais.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>Não foi possível limpar os animais.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n animal(is) apagado(s)</numerusform>
                <numerusform>%n animal(is) apagado(s)</numerusform>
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
            <translation>Opções</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Avançar</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Concluir</translation>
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
            <translation>Ler para buscar</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Digitar para buscar</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Ler para adicionar</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Digitar para adicionar</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>dia</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Quantidade</translation>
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
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Porcentagem</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Direção de apartação</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Ativar apartação</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Peso estável</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Contagem do grupo</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Obrigatório)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Manual de ajuda</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Qtd</translation>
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
            <translation>Média</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Méd</translation>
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
            <translation>Formulário</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Pareamento de crias – sem mãe definida</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1: Leia uma mãe, registre os dados e pressione "Definir como mãe"</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2: Registre as crias da mãe</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3: Pressione "Remover mãe" quando todas as crias estiverem registradas</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Mãe atual</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Número de crias:</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>Pressione "Remover mãe" quando todas as crias estiverem registradas</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Apagar animal</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar este animal e todas as suas pesagens?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Dica: para não perder informações, faça cópia dos animais em um pen drive ou PC antes de apagar.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero apagar este animal.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Apagar "%1"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar "%1" da balança?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Sim, quero apagar "%1".</translation>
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
            <translation>Formulário</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Barra de pesagem conectada</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Zerar barra de pesagem</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Liga/Desliga (toque curto)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Liga/Desliga (toque longo)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Tela de pesagem</translation>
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
            <translation>Comunicação serial</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Pareado</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Procurar dispositivo</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Parear dispositivo</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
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
            <translation>Pareamento de crias</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Exemplo de fábrica para parear uma mãe com suas crias e registrar o sexo das crias</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Idade</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Idade do animal em meses pela data de nascimento (DOB)</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Peso do velo</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Peso do veludo</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Velo ant.</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Peso do velo anterior deste animal</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Veludo ant.</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Peso do veludo anterior deste animal</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Peso vivo meta (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>O peso vivo meta é calculado pelo peso adulto da composição racial do animal.
Para usar este recurso, cada animal precisa de raça e data de nascimento.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Nota: o cálculo se baseia em % do peso vivo adulto.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Raça</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Peso vivo adulto (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Escolha seu idioma:</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Escolha seu país:</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Pesagem de gado</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Pesagem de banana</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Escolha sua aplicação:</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Ajuste hora e data:</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Configure sua balança</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Austrália</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Nova Zelândia</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>Estados Unidos da América</translation>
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
            <translation>Países Baixos</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Hungria</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japão</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Outro</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Sessões...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Fitas</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Rejeições</translation>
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
            <translation>Estatísticas</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Início</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Enviar dados por Wi-Fi</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Conectar para compartilhar dados</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Conectar a um celular</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>Ver relatórios DA9</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Animal</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Ver informações dos animais</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Alterar a configuração da balança</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Nova sessão</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Preparar uma nova sessão</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Ver sessões</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Ver informações das sessões</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>Você está no início</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>Aprender a usar o aparelho</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Pesar</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Ir para a tela de pesagem</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>Início</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>fev</translation>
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
            <translation>mai</translation>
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
            <translation>set</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>out</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dez</translation>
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
            <translation>Opções do item escolhido</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Opções da tabela</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Opções da coluna</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Opções do animal (linha)</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Opções da sessão (linha)</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Alterar brinco</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>Mais opções do nome do campo</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>Alterar ajustes de "%1"...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>Opções do item escolhido</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Alterar o item...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>Opções de "%1"</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>Mais opções do nome do campo</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>Alterar ajustes de "%1"...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Limpar animais</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Captura de tela</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Ajustes de apartação...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Alterar brinco deste animal...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Corrigir brinco deste animal...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Todos os animais...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Nova sessão...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>Metrologia legal</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Calibração de fábrica...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Restaurar padrões de fábrica...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Configurações...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Ações</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Iniciar reparo do banco de dados..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>Apagar "%1"</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Apagar sessão</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>Não – apagar só a sessão "%1"</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Sim – apagar a sessão e seus animais</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Sim – apagar a sessão "%1" e seus %2 animais</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Apagar todas as linhas</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Apagar linha</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>Desativar Wi-Fi</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>Alterar "%1" para todos</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Corrigir</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Inserir linha</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>Subir "%1"</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>Descer "%1"</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>Tirar "%1" da tela</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>Espera</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Reiniciar aparelho</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Ordenar por "%1" (crescente)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Ordenar por "%1" (decrescente)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Ver informações deste animal...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Atualizar campo calculado</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>Mais ajustes avançados...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Adicionar um animal ao aparelho</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Apagar registro</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Apagar animal</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Novo animal</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Corrigir brinco de identificação</translation>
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
            <translation>Desfazer – BUSCA DE ID</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Desfazer – ID SALVO</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Desfazer – ID APAGADO</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Desfazer – BRINCO ALTERADO</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Apagar todas as sessões</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Ver sessão</translation>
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
            <translation>Apagar sessão "%1"</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Opções para apagar a sessão</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>Apagar sessão "%1" e animais</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Mover animais para uma nova sessão...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Mover animais para uma sessão existente...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Alterar tratamento...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Configuração avançada de barras/células</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Calibração de span com pesos de teste</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Tela de configuração do registro</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Tela de calibração de fábrica</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Trocar animal</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>Alterar "%1"</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Informações a exibir...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Adicionar um animal à sessão</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Apagar este animal da sessão</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Adicionar brinco</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>Mover este registro para outra sessão...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Mover este animal para outra sessão...</translation>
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
            <translation>Seletor de resolução</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Campo de capacidade</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Botão: garantir sem carga</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Editar peso de teste</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Botão: calibrar span</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Caixa do peso de teste ao vivo</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Todas as sessões são apagadas num só passo, para que uma falta de energia deixe todas ou nenhuma. O aparelho não responde até terminar.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sessão não apagada: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Vida do animal: campo personalizado, descrição: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Vida do animal: campos personalizados</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Histórico completo: tabela, coluna escolhida: %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Resumo do animal: editar notas</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Vida do animal: editar VID</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Resumo do animal: editar VID</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Histórico completo: editar VID</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Vida do animal: editar EID</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Resumo do animal: editar EID</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Histórico completo: editar EID</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Apagando... Aguarde.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Com muitíssimos animais ou sessões, pode levar até um minuto.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>Não foi possível iniciar o reparo do banco de dados. Tente de novo.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Com muitíssimos animais, pode levar até um minuto.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Mover coluna para a esquerda</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Mover coluna para a direita</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Ordenando... Aguarde.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Atualização em andamento...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Com muitos registros, pode demorar um pouco.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Vida do animal: editar ID personalizado</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Resumo do animal: editar ID personalizado</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Histórico completo: editar ID personalizado</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Abra o menu para ordenar a coluna</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Novo valor:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Alterar valores do campo</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>Digite uma data válida!</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>Digite uma hora válida!</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>Digite um valor!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>Tem certeza?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Esta operação vale para todos os animais da sessão ativa. Tem certeza de que deseja continuar?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Lista de favoritos</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Favorito: nome</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Favorito: descrição</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Nova informação a coletar: seletor de sessão</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Editar data inicial</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Editar data final</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>Desligando o Wi-Fi, aguarde.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Enviar dados por Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuração de Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>Ligando o Wi-Fi, aguarde.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>O banco de dados está corrompido.

Pressione qualquer tecla para reiniciar e voltar aos padrões de fábrica.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>Contador de calibrações da metrologia legal.</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>Contador de configurações da metrologia legal.</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Todos os animais: tabela, coluna: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Resumo da sessão: seletor de sessão</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Estatísticas da sessão, coluna: %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Ajustes de Bluetooth: ativar</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Dispositivos Bluetooth, coluna: %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Novo campo, página 1: nome</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Novo campo, página 1: descrição</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Novo campo, página 2: peso</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Novo campo, página 2: animal</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Novo campo, página 2: histórico</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Novo campo, página 3: número</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Novo campo, página 3: data</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Novo campo, página 3: ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Novo campo, página 3: geral</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Novo campo, página 3: lista de valores</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Novo campo, página 3: tabela da lista de valores</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Criar sessão: nome da sessão</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Criar sessão: notas da sessão</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>Tabela de campos a exibir</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>Animais da sessão não podem ser ativados com a apartação ativa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Regra simples de apartação, limite da faixa baixa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Regra simples de apartação, direção da faixa baixa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Regra simples de apartação, curral da faixa baixa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Regra simples de apartação, limite inferior da faixa alta</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Regra simples de apartação, direção da faixa alta</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Regra simples de apartação, curral da faixa alta</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Regra simples de apartação, limite inferior da faixa média</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Regra simples de apartação, limite superior da faixa média</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Regra simples de apartação, direção da faixa média</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Regra simples de apartação, curral da faixa média</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Assistente de apartação: apartação ativada</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Assistente de apartação: mostrar direção na tela de pesagem</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Assistente de apartação: por peso</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Assistente de apartação: por ganho médio diário</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Assistente de apartação: outro critério único</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Assistente de apartação: vários critérios avançados</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Assistente de apartação: dividir animais em n vias</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Assistente de apartação: apartar com currais</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Assistente de apartação: apartar com setas</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Liberar animal ao pressionar REC</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Liberar animal quando uma regra coincide</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>sem ID registrar o peso</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Tempo de espera sem EID</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Assistente de apartação: sem ID para seta</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Assistente de apartação: sem ID para curral</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>Sem ID continuar esperando</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Selecionando tudo... Aguarde.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Com muitíssimas sessões, pode levar até um minuto.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Desmarcando tudo... Aguarde.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Peso meta: tabela de pesos por raça</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Peso meta: modelo de idade e porcentagem</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Editar data meta</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Valor base do autoincremento já usado.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Editar hora do sistema</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>Seletor AM/PM</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Editar data</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Editar data</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Formato de data</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Editar hora do sistema</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>Seletor AM/PM</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>Relógio de 24 horas</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Seletor de idioma</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Seletor de país</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Exibir no sistema métrico</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Exibir no sistema imperial</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Modo da luz de fundo</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Sem pesagens, desligar automaticamente a luz de fundo para poupar a bateria.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Modo de som</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Movendo... Aguarde.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Com muitos animais, pode levar até um minuto.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Use &lt;b&gt;ENTER&lt;/b&gt; e as setas para escolher a sessão para onde mover o animal.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>Tipo de dispositivo %1</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Escolha as informações enviadas por esta porta.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Caixa: a entrada de ID cria registro</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Se marcada, o mesmo animal pode ser registrado várias vezes na mesma sessão.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Valores repetidos sobrescrevem</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Escolha o tipo de registro de peso</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Captura de tela salva</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>Falha na captura de tela</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>Modo USB ao ligar</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Escolha o tipo de bateria principal</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Todas as sessões: coluna: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Resumo da sessão: seletor de sessão</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Estatísticas da sessão: coluna disponível: %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Estatísticas da sessão, coluna: %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Altere para escolher a primeira coluna de agrupamento</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Altere para escolher a segunda coluna de agrupamento</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Altere para exibir média ou total</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Média</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Resumo da sessão: notas da sessão</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Digite uma descrição opcional do tratamento.</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Repetição automática</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calcular pelo peso vivo do animal</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Tipo de tratamento</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Dose</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Unidade do tratamento</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Incremento da dose</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Período de carência</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Intervalo de abate para exportação</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>Tabela de tratamentos a exibir</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Nome do tratamento</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Unidades do tratamento</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>Modo USB do usuário ao ligar</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>Entrada de leitor de código de barras USB</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Ativa os ajustes de segurança</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Nome de usuário</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Função do usuário</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>Modo de metrologia legal.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>Metrologia legal: rastreamento automático de zero</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Zero ao ligar</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Sistema de amortecimento</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Tempo de pesagem</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Seleção de resolução</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Tipo de barra de pesagem</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Rastreamento automático de zero</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Pesagem invertida</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Digite o peso do recipiente (líquido = bruto - tara)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Dispositivos Wi-Fi, coluna: %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Desligando</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Aguarde</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Ajuda on-line</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Para ajuda on-line, leia o código ou visite: %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Animais da sessão: seletor de sessão</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Animais da sessão: animais, coluna: %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 travou anteriormente</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 travou anteriormente.
Se isso acontecer de novo,
fale com o suporte ao cliente.

Pressione qualquer tecla para continuar.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 travou</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>Infelizmente %1 travou.
Se isso acontecer de novo,
fale com o suporte ao cliente.

Pressione qualquer tecla para continuar.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Aviso de bateria fraca,
pressione Voltar para confirmar</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Bateria fraca, ligue o carregador.
Desligando...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Modo de registro de peso – manual</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Modo de registro de peso – pareamento de crias</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Modo de registro de peso – automático</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sessões não apagadas: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Remover pareamento</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Reatribuir mãe</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Reatribuir mãe</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>A mãe de %1:%2 será removida</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>A mãe de %1:%2 será trocada pelo animal com %3:%4</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>O animal com %1:%2 tem hoje a mãe com %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Mãe</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Salvar </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Cancelar </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Terminal</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Salvar informações no pen drive</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>Exportando %1</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>Pen drive detectado, marque o que deseja salvar</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Banco de dados</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Cópia de todos os animais e sessões</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Arquivos de sessão</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>Os arquivos foram salvos no pen drive</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>Retire o pen drive para fechar esta janela</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Cancelado. Retire o pen drive para fechar esta janela.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>Pen drive cheio, não é possível salvar (todos) os arquivos</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>PEN DRIVE RETIRADO</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Salvando no pen drive</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Progresso geral</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Banco de dados</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Modo de repouso</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>Encerrar a sessão do usuário atual</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>Defina uma senha para uma conta Mestre antes de ativar a segurança</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Escolha um usuário e digite a senha da conta</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Usuário:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Senha:</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Muitas senhas erradas: aguarde %n segundo(s) e tente de novo</numerusform>
                <numerusform>Muitas senhas erradas: aguarde %n segundo(s) e tente de novo</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>A senha digitada está incorreta</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Ativar segurança:</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Lista de usuários</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Usuário:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Função:</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>Não movido: a sessão "%1" tem pesos em %2, a sessão de destino em %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Ver sessão:</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Sessão_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Animal movido para "%1" </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>Falha ao mover o animal</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Movido de "%1"</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Mover para:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto da busca</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>Sua busca "%1" não encontrou nada na sessão.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 item(ns) encontrado(s)</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumo</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estatísticas</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Animais</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Sessões</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Sessão &gt; Todas as sessões</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Buscar:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Texto da busca</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>Sua busca "%1" não encontrou nenhuma sessão.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 sessão(ões) encontrada(s)</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>Peso não alterado: %1 %2 está fora da faixa da balança, 0 a %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Tratamentos</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Animais da sessão</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>Tabela dos últimos animais registrados na sessão</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Sessão &gt; Animais da sessão</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Mover animal para outra sessão</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Mover animais para uma nova sessão</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Mover animais para uma sessão existente</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Apagar todas as sessões</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar todas as %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>sessão?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>sessões?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Dica: para não perder informações, faça cópia das sessões em um pen drive ou PC antes de apagar.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero apagar todas as sessões.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Apagar sessão</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar a sessão %1?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero apagar %1.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Apagar sessão e animais</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que quer apagar a sessão %1 e os seus animais?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>Unidades de peso não alteradas: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Nova sessão iniciada</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Nova sessão iniciada e favorito "%1" carregado</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>Memória cheia.
Não é possível iniciar uma nova sessão.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>Sessão "%1" reaberta</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Cancelar e voltar à sessão atual "%1"</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Nenhum favorito escolhido, usar ajustes da sessão atual</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>"%1" escolhido</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Criar nova sessão</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Digite notas se necessário</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Nome da sessão:</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>as pesagens desta sessão estão em %1; inicie uma nova sessão</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>Sessão pesada em %1: defina a unidade de peso como %1 para reabri-la</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>A unidade de peso agora é %1, mas não foi possível iniciar uma nova sessão: a sessão "%2" tem pesos em %3 e não registra mais</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>A unidade de peso agora é %1: a sessão "%2" mantém seus pesos em %3, novos registros vão para a sessão "%4"</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Crias #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Sessão &gt; Estatísticas</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Estatísticas &gt; Configurar</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Estatísticas &gt; Fitas</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Estatísticas &gt; Rejeições</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Estatísticas &gt; Lotes</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Relatório de fitas</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Relatório de rejeições</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Relatório de lotes</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Totais</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Todos os animais</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Processados</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Rejeitados</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Estatística:</translation>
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
            <translation>Apartação </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Não apartado</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Parada de apartação</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>Curral %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>Curral %1 (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Quantidade</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Média</translation>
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
            <translation>Sessão &gt; Resumo</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Quantidade</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>Desligar o indicador por completo</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>Para mais opções de configuração</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Próxima página</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Primeira página</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Carregar ou gerenciar configurações salvas</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Informações a exibir e registrar</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Personalize o que é salvo e exibido na tela de pesagem</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Apartação</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Configurar modos e faixas de apartação</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Tratamentos</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Gerenciar tratamentos e doses</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Ajustes de pesagem</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Amortecimento, barras/células, resolução e mais</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Opções de registro manual e automático</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Conexões</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth e cabo serial</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Configuração geral</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Tela, volume, energia</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Gerenciar usuários</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Ativa a autenticação e usuários restritos</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Serviço</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Ajustes avançados (senha necessária)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>página %1 de %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Configurações</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Versão do software:</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Geral &gt; Sobre</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Ramo:</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Data de compilação:</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>Data de alteração SVN:</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Modelo:</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Número de série:</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) os fabricantes deste indicador. Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>Metrologia legal:</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Registro danificado, modo desconhecido</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Regras comerciais:</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>Não em vigor, célula sem calibração de amplitude</translation>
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
            <translation>Esquecer</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Esquecer dispositivo</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Configuração...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnóstico...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Busca Bluetooth</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Configuração...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>Busca Wi-Fi</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Porta de saída</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Porta de entrada</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>Iniciando o Wi-Fi...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Erro ao iniciar o Wi-Fi.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>Colocando o Wi-Fi </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>como ponto de acesso</translation>
        </message>
        <message>
            <source>off</source>
            <translation>desligado</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>como cliente</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>Falha no ajuste de Wi-Fi.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>O nome da rede não é válido</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>A chave da rede não é válida</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Conectando a %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Conexão cancelada</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Conectado à rede %1</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Desconectado da rede</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>Aguardando endereço IP</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Endereço IP atribuído: %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Modo cliente Wi-Fi encerrado: o supplicant parou (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Bluetooth &gt; E/S</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Bluetooth &gt; Diagnóstico</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Cabo serial</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Endereço Bluetooth:</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Sem nome (%1)</translation>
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
            <translation>Disponível</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Indisponível</translation>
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
            <translation>Nome do dispositivo:</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Endereço Bluetooth:</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Pareado</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Conexão automática</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Classe do dispositivo:</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Estado da conexão</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>Conectado por BLE</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth:</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Conexão automática (faltam %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Escolha um dispositivo e pressione &lt;b&gt;ENTER&lt;/b&gt; para ver opções.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Se houver problemas de conexão Bluetooth, mantenha a tecla Liga/Desliga pressionada até aparecer a tela de desligamento e pressione a tecla "Desligar" para reiniciar o indicador. O PIN Bluetooth é %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Conexão automática (faltam %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Conexão automática:</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Conexão a %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Entrada para</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Saída</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>Porta 1 – requer o cabo adaptador serial opcional</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>Porta 2 – requer o adaptador de duas portas, acessório opcional</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>Porta serial USB antiga</translation>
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
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Conectando à rede Wi-Fi</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Conectando à rede</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Conectado à rede Wi-Fi</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Senha inválida</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>Não foi possível entrar na rede, pressione "Concluir" para tentar de novo.</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Rede:</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Segurança:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Senha da rede Wi-Fi</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Nome (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Outra...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Conectar manualmente a uma rede</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Configurada e ao alcance</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Fora de alcance</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>Não configurada</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Selecione e pressione "ENTER" para configurar</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Redes Wi-Fi disponíveis</translation>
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
            <translation>Cabo serial</translation>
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
            <translation>Tíquete de pesagem</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Hora</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 em texto e %2 em código de barras</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Tíquete</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Peso e dados</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>por animal</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>ao registrar o peso</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>Sem ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Nova regra</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Descer</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Mover regra</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Apartar</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Critérios</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Operação</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Recalcular apartação</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>Não foi possível recalcular a apartação. Nenhum resultado foi gravado.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Aguarde, recalculando a direção de apartação
Veja os resultados na coluna "%1"</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>Não foi possível recalcular a apartação de todos os registros. A coluna "%1" está incompleta.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Apartação</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Configuração da apartação</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Configuração da apartação &gt; Editar regra</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>apartar para</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Rótulo</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Editar rótulo</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Antes de</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Abaixo de</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>e depois</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>e acima,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>até</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>até</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Alterar regras de apartação:</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>As regras são avaliadas de cima para baixo.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Alterar outros ajustes de apartação</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Ativar e configurar a apartação passo a passo</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Opções passo a passo</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Resumo da apartação:</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Alterar regras de apartação:</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Recalcular apartação</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Aplicado à sessão atual</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Escolher informação</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Escolher condição</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Digitar um valor</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>A apartação ocorre quando todas as condições forem atendidas</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Apartação </translation>
        </message>
        <message>
            <source> when</source>
            <translation> quando</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> em qualquer animal</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>PARE</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>Curral %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 escolhido, mas não configurado</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>igual a</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 é %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>contém</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 é %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> vale para todos os animais</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Outros ajustes de apartação</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Se</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>apartar para</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Seta</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Curral</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>Apartação desligada. Pressione o botão abaixo para configurá-la passo a passo.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>vários critérios</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>regras</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>peso</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>ganho médio diário</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Apartação em %1 vias por %2. Direção mostrada como %3. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>setas</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>currais</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Aguardar a tecla de registro.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Aguardar o recebimento de um ID.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>Aguardar um ID por %1 segundos. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Sem ID recebido, o animal será apartado para </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Sem ID recebido, o animal será apartado para o curral %1</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A %1 de apartação será mostrada na tela de pesagem.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>seta</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>direção</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;Depois de Concluir, você poderá alterar os limites ou as regras de apartação.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>Apartação desligada.&lt;br&gt;Para ligá-la, volte à etapa 1.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Etapa %1 de %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Ganho médio diário (GMD)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>vários critérios ou regras</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID opcional, não aguardar ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID obrigatório, aguardar o ID</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID obrigatório, aguardar até</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automático, com peso estável:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automático, com peso estável e ID recebido:</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Aguardar o ID</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Aguardar até</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automático, quando "%1" estiver disponível:</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automático, quando uma regra coincide:</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID opcional, aguardar só se as regras precisarem de dados do animal</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>segundos pelo ID e depois apartar para o curral</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>segundos pelo ID e depois apartar para</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>A configuração tem seis etapas. Pressione Avançar para seguir</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Apartação:</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Mostrar direção de apartação na tela de pesagem</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Classificar animais por:</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Outro critério único</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Vários critérios avançados</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Apartação por regras</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Dividir animais em</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>vias</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Mostrar direção de apartação como:</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Currais</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Setas (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Tecla de registro pressionada, para eu digitar outras informações</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Pressione Concluir para confirmar</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Apartar por "%1" quando</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>Pressione Concluir quando a transferência terminar</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>Use o app Pellucar Pro no celular para transferir informações da balança</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Vazio)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(Não vazio)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Hoje)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Menor que)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Maior que)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Igual a)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Diferente de)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Contém)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A seta de apartação será mostrada na tela de pesagem.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A direção de apartação será mostrada na tela de pesagem.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Calibração de fábrica</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdido</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Calibrando zero</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Calibração de zero concluída</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Calibrando ponto dois</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Calibração do ponto dois concluída</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Calibração correta</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Ajuste de calibração correto</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>Falha na calibração</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Calibração de fábrica:</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>FAZER ZERO</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>Conectar 0 mV/V:</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>FAZER SPAN</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>Conectar 2 mV/V:</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>não pronto</translation>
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
            <translation>Nome</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Data de alteração</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>Para aplicar "%1" é preciso iniciar uma nova sessão.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>Favorito "%1" carregado</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Escolha um favorito e pressione "Usar".</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Favoritos</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Nova sessão &gt; Favoritos</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Nome de usuário</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Função</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Usar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Salvar novo</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Erro: "%1" não restaurado</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Erro: informe um nome de favorito válido</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>Favorito "%1" salvo</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Erro: não foi possível salvar o favorito "%1"</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Salvar os ajustes atuais como favorito</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Salvar novo favorito</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Salvar </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Cópia automática dos ajustes</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Mãe</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Pai</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Redefinir</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Mãe %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>%1 da mãe</translation>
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
            <translation>Muito grande</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Alterar %1</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Configuração do peso de carcaça</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Porcentagem:</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Editar porcentagem</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Configuração de previsões</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Peso meta:</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Editar peso meta</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Data meta:</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>ERRO: já existe um campo chamado "%1". Escolha outro.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>ERRO: informe um nome de campo válido.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Somente números</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Lista de valores</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>Data</translation>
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
            <translation>Desconhecido</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Prefixo</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Sufixo</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Nome do campo:</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>"%1" é informação histórica</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>"%1" normalmente não muda, sem histórico</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>"%1" normalmente muda, o histórico é registrado</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>"%1" é informação da sessão atual</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Tipo de campo:</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Obrigatório:</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Tamanho na tela:</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Valores:</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Editar nome do campo</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Editar descrição</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Editar tipo de dado</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Caixa obrigatório</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Caixa repetir (geral)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Caixa repetir (número)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Tabela da lista de valores</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Caixa repetir (lista de valores)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Editar prefixo</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Caixa autoincremento</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Permitir duplicados</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Caixa repetir (data)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Escolha uma visualização na tela de pesagem.</translation>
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
            <translation>Afixo:</translation>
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
            <translation>Configurações &gt; Geral</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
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
            <translation>Baixo</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Médio </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Armazenamento em massa</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Serial antiga</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Luz de fundo:</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Tempo da luz de fundo:</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Som:</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Desligamento automático:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Padrões de fábrica</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Atenção:</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>Deseja voltar aos padrões de fábrica? Todos os dados de animais e pesagens e todos os favoritos serão apagados.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Informações a coletar</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Escolher novas informações a coletar</translation>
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
            <translation>Configurações &gt; Info de serviço &gt; Célula de carga</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Código da célula:</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Capacidade:</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Margem da plataforma:</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Resolução da célula:</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Sensibilidade:</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Resolução automática:</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Resolução fina válida:</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Valores padrão</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Medição da célula:</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Divisões:</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Span calibrado:</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Alterado:</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Microvolts/divisão:</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/divisão:</translation>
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
            <translation>Aguarde... medindo sem carga.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>Medição sem carga concluída</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Aguarde... medindo o peso de teste.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>Medição do peso de teste concluída</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Erro – não foi possível obter boa leitura.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Erro – peso de teste pequeno demais</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Erro – o peso de teste sobrecarrega a balança.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Erro – a célula tem grande desvio negativo sem carga.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Erro – o sinal da célula está invertido.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Erro – nenhuma carga de teste na plataforma.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Erro – é preciso calibrar o zero primeiro.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Problema – o peso de teste é pequeno demais para uma calibração precisa (menos de 3 % da capacidade).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Cuidado – o peso de teste é menor que 1/3 da capacidade.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Cuidado – o peso de teste é maior que a capacidade.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Problema – o número de divisões não pode ser menor que 2.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Cuidado – pesos acima de 32767 divisões não podem ser registrados.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Cuidado – pesos acima de 8192 divisões não podem ser registrados.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Cuidado – o número de divisões é maior que 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problema – o peso medido da plataforma mais a capacidade vai sobrecarregar a entrada do indicador em carga total. (Faixa -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problema – a margem da plataforma mais a capacidade vai sobrecarregar a entrada do indicador em carga total. (Faixa -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Problema – a capacidade na outra unidade vai sobrecarregar a entrada do indicador em carga total.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Cuidado – menos de 0,3 microvolt por divisão: a balança pode ficar inutilizável.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Cuidado – menos de 1,0 microvolt por divisão: recomenda-se ficar acima de 1 uV/d.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Cuidado – em resolução fina pode haver menos de 0,3 microvolt por divisão: a balança pode ficar inutilizável.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Cuidado – em resolução fina pode haver menos de 1,0 microvolt por divisão: recomenda-se ficar acima de 1 uV/d.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Erro – a tabela de células está cheia: a calibração de span não foi salva.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>A resolução %1 não é mais oferecida: a resolução agora é %2.</translation>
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
            <translation>Configurações &gt; Registro &gt; Básico</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Registro &gt; Avançado</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Ajustes regionais</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Data:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Formato de data:</translation>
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
            <translation>Unidade de peso:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>Não está carregando</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Tensão da bateria baixa</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Corrente constante</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Tensão constante</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Carga completa</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC frio demais, carga pausada</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC quente demais, carga pausada</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Desconhecido</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>Luz de fundo LCD</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>Teste LCD</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Tratamentos</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Alterar tratamento</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Renomear tratamento</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Estado</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Acesso de serviço</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Registro</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Ajustes avançados</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Gerenciar usuários</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Alterar usuário</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Novo usuário</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Luz ambiente:</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Brilho (%):</translation>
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
            <translation>Tipo de bateria:</translation>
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
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Digite a senha de acesso</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>A senha digitada está incorreta</translation>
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
            <translation>Tensão da bateria:</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Corrente da bateria:</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura SOC:</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura do carregador:</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura da placa principal:</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatura do teclado:</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>Estado de carga:</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Alimentação externa:</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>PWM da luz de fundo (Hz):</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>Ruído do ADC:</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC bruto:</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>Tamanho do BD:</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Calibração de span múltipla:</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Recurso de segurança:</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Instruções:
Escolha uma opção e pressione ENTER.
Pressione ENTER de novo para voltar a esta tela.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Ciclo R=&gt;G=&gt;B=&gt;Preto=&gt;Branco</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Preto fixo</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Branco fixo</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Intervalo do ciclo (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Tempo (segundos)</translation>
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
            <translation>Não conectado</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Parado</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Reproduzindo</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Gravando</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Memória cheia</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconhecido</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Registros de eventos/erros</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Registro de depuração:</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Ativar telemetria:</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>Registro ADC da pesagem</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>Estado do registro:</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Tempo total:</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Tamanho do registro:</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Iniciar registro:</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Tempo de reprodução (segundos):</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Reproduzir:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Apagar registro:</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Ativar console serial:</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>Desativar envio automático de EID:</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Ativar envio ao Farlo:</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>Ativar envio ao LIC:</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Ativar envio personalizado:</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>A reprodução não é possível enquanto um modo de metrologia legal estiver ajustado.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Pesagem &gt; Calibração de span</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Código da célula:</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Escolha a resolução:</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Digite a capacidade (fundo de escala):</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>Fazer calibração de ZERO</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Garanta que não há carga na plataforma e pressione o botão:</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Digite o peso de teste a usar:</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>Fazer calibração de SPAN</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Coloque o peso de teste na plataforma e pressione o botão:</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Apagar calibração de span</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Peso de teste ao vivo (opcional):</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Medição da célula:</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Mensagem ao vivo:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamina;Suplemento;Vacina;Vermífugo oral</translation>
        </message>
        <message>
            <source>head</source>
            <translation>cabeça</translation>
        </message>
        <message>
            <source>per</source>
            <translation>por</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;unidade</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Adicionar descrição opcional</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Quantidade a repetir:</translation>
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
            <translation>Dose:</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Incremento da dose:</translation>
        </message>
        <message>
            <source>days</source>
            <translation>dias</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Período de carência:</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Intervalo de abate para exportação:</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Crie um novo ou destaque um tratamento abaixo e escolha uma ação</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>São seis etapas, pressione Avançar para seguir</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Digite um nome único para o novo tratamento</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Usado para calcular a dose automaticamente</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Usado para alertar se o animal estiver em carência</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Calcular pelo peso vivo do animal</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>Pressione Concluir para confirmar</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Escolha um tipo de tratamento para "%1":</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Digite a dose de "%1" (opcional)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Digite o(s) período(s) de carência de "%1" (opcional)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>Opções padrão de entrada para "%1" (opcional)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>Quero registrar um tratamento "%1".</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>"%1" é um(a) %2 com dose de %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>"%1" tem dose de %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>Nenhum período de carência foi informado para este tratamento.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>"%1" tem período de carência (WHP) de %2 dias e intervalo de abate para exportação (ESI) de %3 dias.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>"%1" tem período de carência (WHP) de %2 dias.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>"%1" tem intervalo de abate para exportação (ESI) de %2 dias.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>"%1" será adicionado automaticamente à tela de pesagem, onde você poderá registrar a quantidade e o lote.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>O nome do tratamento está vazio. Digite um nome</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>"%1" já existe. Digite outro nome</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Criar novo tratamento</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Etapa %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Informações a registrar e exibir</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Crie um novo ou destaque um item abaixo e escolha uma ação</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>Registrar IDs imediatamente</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Permitir duplicados na sessão</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Permitir que a repetição sobrescreva informações</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>Estou registrando</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>Apartação ligada. Veja Configurações &gt; Configuração da apartação para as opções de registro e apartação</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Modo de registro:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automático, com peso estável:</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID opcional, aguardar até</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>segundos pelo ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Manual, ao pressionar a tecla de registro</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID opcional, não aguardar ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID obrigatório, aguardar o ID</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Pareamento de crias – digitar mãe e crias manualmente</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID obrigatório, aguardar o ID</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Peso vivo</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Velo</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Veludo</translation>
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
            <translation>Tempo de pesagem fixo</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Média</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>Em movimento (banana)</translation>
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
            <translation>Desligado</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Sobre líquido</translation>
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
            <translation>Amortecimento:</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Tempo de pesagem:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolução:</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Tipo de barra:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Zero ao ligar:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Rastreio auto de zero:</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Pesagem invertida:</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Definir tara:</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Novo</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Adicionar linha</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Ver histórico de</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Escolha o campo da sessão cujo histórico ver</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Escolha o tipo de busca no histórico</translation>
        </message>
        <message>
            <source>between</source>
            <translation>entre</translation>
        </message>
        <message>
            <source>and</source>
            <translation>e</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>Que histórico "%1" vai mostrar?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Último registro "%1" do animal</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>De uma sessão escolhida</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Último registro em um período</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Campo do animal </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Campo da pesagem </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Digite o nome</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Adicionar descrição opcional</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>Atenção! O número máximo de campos personalizados foi atingido.
Pressione Cancelar e apague alguns campos sem uso.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Digite um nome</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>O nome está vazio. Digite um nome</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>"%1" já existe. Digite outro nome</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>Quero registrar e ver "%1" para cada animal</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>Quero registrar "%1" e manter um histórico para cada animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>Quero registrar "%1" como ID do animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>Quero registrar "%1" como informação de vida do animal.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, com base em "%1"</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, do registro mais recente.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, da sessão "%1".&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, do último registro entre %1 e %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>um número</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>uma data</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>qualquer texto ou mistura de texto e números</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>escolhido de uma lista</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>"%1" será %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>"%1" será adicionado automaticamente à tela de pesagem.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>"%1" já existe. O campo não foi criado.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>O número máximo de campos personalizados foi atingido. O campo não foi criado.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>Não foi possível criar o campo.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Etapa %1 de %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>São quatro etapas, pressione Avançar para seguir</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Digite um nome para a nova informação</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Sim, manter um histórico para cada animal</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>Não, é informação de vida do animal</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Histórico de informações de sessões anteriores</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Um número</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Uma data</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>Brinco de ID do animal (do próprio animal, não do pai, da mãe ou das crias)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Qualquer texto ou mistura de texto e números</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Escolhido de uma lista</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Pressione Concluir para confirmar</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>"%1" normalmente vai mudar?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>"%1" será sempre?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 avanç.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Pesagem</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Ajustes avançados &gt; Vuda4 avançado</translation>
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
            <translation>Novo</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Apagar</translation>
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
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Info de serviço &gt; Ajustes de metrologia legal</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Calibrações:</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Configurações:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Atenção:</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Isto vai aumentar o contador de eventos de configuração da metrologia legal.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>Deseja continuar?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Isto vai aumentar o contador de eventos de calibração da metrologia legal.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>Não foi possível salvar os ajustes de metrologia legal.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>A carga está fora do limite de zero ao ligar.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>Carga grande demais para zerar.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>Não é possível zerar além do limite de 2 %.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>O registro de metrologia legal está danificado: o modo de metrologia legal é desconhecido até ser ajustado novamente.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>Metrologia legal:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Rastreio auto de zero:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Zero ao ligar:</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Modo de alta resolução:</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Configurações de pesagem mantidas: modo comercial</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>Não é possível restaurar as configurações de fábrica enquanto um modo de Pesos e Medidas estiver ativo: a calibração é mantida.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>Não é possível entrar no modo de demonstração enquanto um modo de Pesos e Medidas estiver ativo: os registros são mantidos.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>A configuração inicial não pode ser aberta novamente enquanto um modo de Pesos e Medidas estiver ativo.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>As regras comerciais não estão em vigor: a célula de carga não tem calibração de amplitude. Calibre-a antes do uso comercial.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>Desligar o indicador por completo.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Dica: desconecte primeiro a alimentação externa, senão o indicador vai reiniciar.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero desligar.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 validade do lote</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 dose</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 lote</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 data WHP</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 data ESI</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Novo tratamento %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>Não foi possível salvar o tratamento "%1".</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Digite um novo nome para o tratamento "%1". As aplicações já registradas também serão alteradas</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Digite um novo nome de tratamento</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>O tratamento precisa de um nome.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Atenção: renomear "%1" afetará as %2 aplicações em que "%1" já foi aplicado.</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>O tratamento "%1" já existe, use outro nome.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>Não foi possível apagar o tratamento "%1".</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>Apagar "%1"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja apagar "%1" da balança?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Sim, quero apagar "%1".</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Remover tratamento aplicado</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>Não foi possível remover a aplicação de "%1".</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>Remover "%1" do animal</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>Remover "%1" de "%2"</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja remover a aplicação de "%1" da linha atual da sessão "%3"?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>Tem certeza de que deseja remover a aplicação de "%1" de "%2" na sessão "%3"?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Sim, quero remover a aplicação de "%1" da linha atual.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Sim, quero remover a aplicação de "%1" de "%2".</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Procurando atualizações...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>Dispositivo USB conectado</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Execute o Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; no seu PC</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>Com o aplicativo Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; no seu PC você transfere informações para a balança ou dela.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>a base de dados está no disco USB enquanto o PC o tem</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>A base de dados do disco USB não foi aceita: a base de dados da balança mudou enquanto o PC tinha o disco</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>A base de dados do disco USB não foi aceita: ela adiciona, altera ou remove registros de peso desta balança aprovada para comércio</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Configurações</translation>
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
            <translation>Um documento que estava a ser escrito pela API web foi interrompido por uma falha de energia: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>a lista de animais está cheia</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>Não registrado: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Sem célula de carga</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Sem peso</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>Não está pronto</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Sem ID do animal</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Já registrado</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>mudança de tela</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>o animal mudou depois que a tecla foi pressionada</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Sem direção de apartação</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Apartação em andamento</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Remover mãe</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Pausar pesagem</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Retomar pesagem</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Repesar</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Definir como mãe</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>Em carência até %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>dias</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Animal</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Sessão</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>Nenhuma barra de pesagem conectada</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Código de célula inválido</translation>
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
            <translation>Zerando</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tarando</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Pesagem pausada</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Peso estável</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Carregue a plataforma</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Peso estável – pressione registrar</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>Aguardando: </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>Peso instável</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Peso registrado</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Peso atualizado para %1="%2"</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Peso registrado para %1="%2"</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Sobrecarga (pressione ? para ajuda)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>LÍQUIDO</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Subcarga (pressione ? para ajuda)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Validade</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Calibração de fábrica perdida</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>Pare</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/tempo</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Apartação desligada</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>Apartação aguardando: %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Apartar</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>CIMA</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>ESQUERDA</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>DIREITA</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>CIMA ESQUERDA</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>CIMA DIREITA</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>PARE</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>O registro %1 tem um peso de %2 registrado numa balança aprovada para comércio: não pode ser alterado nem removido</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>O novo registro do animal %1 contém um peso de %2: uma balança aprovada para comércio registra apenas o que sua própria célula de carga pesou</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Um peso de %1 que a célula de carga não pesou não é gravado no registro %2: uma balança aprovada para comércio registra apenas o que sua própria célula de carga pesou</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Enviar dados por Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Configurações &gt; Conexões &gt; Wi-Fi &gt; Configurar rede Wi-Fi</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>Usuário ou senha incorretos</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Migração do Pellucar Livestock</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>O Pellucar Livestock migrou para uma nova plataforma. Por isso as contas
antigas do Pellucar Livestock (Farlo) foram descontinuadas. Se quiser
criar uma conta na nova plataforma e migrar seus dados, baixe o
app "Pellucar Pro" na loja de aplicativos.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Dados do serviço</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Digite os dados da sua conta:&lt;br&gt;
Se não tiver conta, acesse: &lt;b&gt;%1&lt;/b&gt;, ou crie uma pelo app Pellucar Pro.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>URL de autenticação</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>URL de autenticação do usuário</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>URL de envio</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>URL do serviço</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>URL de autenticação:</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>URL de envio:</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Nome da fazenda</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Nome da fazenda:</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Nome da conta</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Usuário:</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Arquivos de sessão</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Nome da fazenda:</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Enviando sessão</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Finalizando o envio...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Isso pode levar alguns instantes, desculpe a demora.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>Transferindo %1 sessão para %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>Transferindo %1 sessões para %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>Enviando "%1"</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>Envio de %1 concluído</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Validando a conta</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Ligando o Wi-Fi...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>Senha do %1</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>o nome da sua conta</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>a senha da sua conta</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Seu</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Escolha os arquivos de sessão para enviar à conta %1 "%2"</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Escolha os arquivos de sessão para enviar à conta %1</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Procurando redes Wi-Fi...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Tentando conectar a %1</translation>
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
            <translation>Não foi possível conectar às redes configuradas; aproxime-se ou verifique seus ajustes</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>Não é possível conectar a %1 porque o Wi-Fi conectado não tem acesso à Internet. Tente outra rede Wi-Fi.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>Validando os dados da conta %1</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Conta validada</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Conta inválida</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>Enviar para %1</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Resumo do envio</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Etapa %1 de %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Configuração de Wi-Fi</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Desmarcar tudo</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Conta</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessões</translation>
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
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>Nenhuma sessão escolhida para envio</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 sessão(ões) enviada(s)</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 sessão(ões) enviada(s) para "%2"</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 sessão(ões) enviada(s) em parte</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>Falha ao enviar %1 sessão(ões)</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Marque as sessões para tentar de novo</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Sessão</translation>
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
            <translation>Não conectado</translation>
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
            <translation>Conectar a um smartphone</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Use o app Pellucar Pro para transferir informações</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Enviar ao Pellucar Livestock</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Enviar sessões ao Pellucar Livestock por Wi-Fi</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>Enviar ao LIC</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Enviar sessões ao LIC por Wi-Fi</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>Enviar ao servidor próprio</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Enviar sessões a um servidor próprio por Wi-Fi</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Cancelar e voltar ao início</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>Atualizando sessão %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Resumo</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Vida</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Rebanho</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>não foi possível guardar as definições</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>a memória está cheia</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>o banco de dados recusou a alteração</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>o banco de dados recusou a alteração (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>Memória quase cheia: restam %1 MB</translation>
        </message>
    </context>
</TS>
