<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>動物 &gt; 全動物</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>検索：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>検索文字列</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 頭見つかりました</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 頭見つかりました</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>「%1」に一致する動物はありません。</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>「%1」は「%2」から変更</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>%1 の変更先</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>%1「%2」の変更先</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>新しい耳標の %1</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>スキャンまたは入力</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>入力</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>これはこの動物の唯一の ID です。消去できません。</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>この ID を消去します。よろしいですか？</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>ID の種類ではありません</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>一意の ID を入力してください。この動物はすでにこの %1 を持っています。</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>一意の ID を入力してください。別の動物がすでにこの %1 を持っています。</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>この動物の耳標を変更しました</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>&lt;b&gt;%1&lt;/b&gt; 耳標を追加</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>&lt;b&gt;%1&lt;/b&gt; 耳標を変更</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>この動物には耳標が記録されていません</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>現在の耳標「%1」</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>識別耳標の変更</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>ステップ %1 / %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>日</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>動物 &gt; 履歴</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>動物 &gt; 生涯</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>日</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>カスタム動物項目はありません</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>体重</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>前回体重</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>前回からの平均増体</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>初回計量からの平均増体</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>初回計量からの日数</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> 今日</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> %1 日前</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>動物 &gt; 概要</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>体重</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <comment>Chart</comment>
            <translation>体重（%1）</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <comment>Label</comment>
            <translation>期間：</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>期間の選択：</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 か月</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 か月</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 か月</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 年</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 年</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>日付</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>この動物はこのセッションで記録済みです</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>「%1」は別の動物が使用しています。</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>入力した「%1」は別の動物が使用しています。動物ごとに異なる VID が必要です。%1 を検索するには、戻るを 2 回押して再入力してください。</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>新しい動物です</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>ID を入力すると別の動物を検索します</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>接続が拒否されました</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>サーバーが接続を切断しました</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>サーバーが見つかりません（wifi 接続を確認してください）</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>タイムアウト（wifi 接続を確認してください）</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>操作は取り消されました</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>安全な接続（SSL）に失敗しました</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>一時的なネットワーク障害</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>プロキシが接続を拒否しました</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>プロキシが接続を切断しました</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>プロキシが見つかりません</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>プロキシのタイムアウト</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>プロキシの認証が必要です</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>不明なプロキシエラー</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>アクセスが拒否されました</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>アカウントまたはユーザー名が無効です</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>コンテンツが見つかりません</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>ユーザー名またはパスワードが無効です。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>再送信エラー</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>不明なコンテンツエラー</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>不明なネットワークエラー、%1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>インターネットに直接接続されていません</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>全動物の整理</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>%1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>頭の動物を削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>ヒント：情報を失わないよう、削除前に動物を USB メモリまたは PC にバックアップしてください。</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>はい、動物データを整理します。</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>動物を整理できませんでした。</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n 頭を削除しました</numerusform>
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
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>オプション</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>前へ</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完了</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>スキャンして検索</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>入力して検索</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>スキャンして追加</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>入力して追加</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>日</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>件数</translation>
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
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>パーセント</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>仕分け方向</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>仕分けを有効にする</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>安定重量</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>グループ数</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>（必須）</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>ヘルプマニュアル</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>数</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Maximum</source>
            <translation>最大</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大</translation>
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
            <translation>メモ：</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>続行</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>キャンセル</translation>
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
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>親子ペアリング – 母畜未設定</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1：母畜をスキャンし、データを記録して「母畜に設定」を押す</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2：母畜の子畜を記録する</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3：子畜をすべて記録したら「母畜を解除」を押す</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>現在の母畜</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>子畜の数：</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>子畜をすべて記録したら「母畜を解除」を押してください</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>動物を削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>この動物とすべての計量記録を削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>ヒント：情報を失わないよう、削除前に動物を USB メモリまたは PC にバックアップしてください。</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>はい、この動物を削除します。</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>「%1」を削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>「%1」を計量器から削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>はい、「%1」を削除します。</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>仕分け</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>ロードバー接続済み</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>ロードバーを 0 に</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>電源（短押し）</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>電源（長押し）</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>計量画面</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>シリアル通信</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>ペアリング済み</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>機器を検出</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>機器をペアリング</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前：</translation>
        </message>
        <message>
            <source>MAC:</source>
            <translation>MAC：</translation>
        </message>
        <message>
            <source>RSSI:</source>
            <translation>RSSI：</translation>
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
            <translation>親子ペアリング</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>工場出荷時の例：母畜と子畜を組み合わせ、子畜の性別を記録</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>月齢</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>生年月日（DOB）に基づく動物の月齢</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>羊毛重量</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>袋角重量</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>前回羊毛</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>この動物の前回の羊毛重量</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>前回袋角</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>この動物の前回の袋角重量</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>目標生体重（TWT）</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>目標生体重は動物の品種構成の成体重から計算します。
この機能には各動物の品種と生年月日が必要です。</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>注：計算は成体生体重の % に基づきます。</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>品種</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>成体生体重（%1）</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>言語を選択：</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>国を選択：</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>家畜計量</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>バナナ計量</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>用途を選択：</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>時刻と日付を設定：</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>計量器の設定</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>オーストラリア</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>ニュージーランド</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>アメリカ合衆国</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>カナダ</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>ブラジル</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>イギリス</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>フィリピン</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>コスタリカ</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>中国</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>オランダ</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>ハンガリー</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>日本</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>その他</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>セッション...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>リボン</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>不合格</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>ロット</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>設定</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>お気に入り設定を使用</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>統計</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>ホーム</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完了</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi データ送信</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>接続してデータを共有</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>モバイル機器に接続</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>統計</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>DA9 レポートを表示</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>動物</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>動物情報を表示</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>計量器の設定を変更</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>新規セッション</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>新しいセッションを準備</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>セッション一覧</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>セッション情報を表示</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>ホーム画面です</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>本機の使い方</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>計量</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>計量画面へ</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>ホーム</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>1月</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>2月</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>3月</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>4月</translation>
        </message>
        <message>
            <source>May</source>
            <translation>5月</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>6月</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>7月</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>8月</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>9月</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>10月</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>11月</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>12月</translation>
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
            <translation>選択項目のオプション</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>表のオプション</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>列のオプション</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>動物（行）のオプション</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>セッション（行）のオプション</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>耳標を変更</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>項目名のその他のオプション</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>「%1」の設定を変更...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>選択項目のオプション</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>項目の設定を変更...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>「%1」のオプション</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>項目名のその他のオプション</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>「%1」の設定を変更...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>動物の整理</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>スクリーンショット</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>仕分け設定...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>この動物の耳標を変更...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>この動物の耳標を修正...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>全動物...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>新規セッション...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>計量法</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>工場校正...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>工場出荷時に戻す...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>データベース修復を開始..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>「%1」を削除</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>セッションを削除</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>いいえ – セッション「%1」のみ削除</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>はい – セッションとその動物を削除</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>はい – セッション「%1」とその %2 頭を削除</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>全行を削除</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>行を削除</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>WiFi を無効化</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>すべての「%1」を変更</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>耳標を修正</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>行を挿入</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>「%1」を上へ</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>「%1」を下へ</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>「%1」を画面から外す</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>スタンバイ</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>再起動（本体）</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>「%1」で並べ替え（昇順）</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>「%1」で並べ替え（降順）</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>この動物の情報を表示...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>計算項目を更新</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>その他の詳細設定...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>本機に動物を追加</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>記録を削除</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>動物を削除</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>新しい動物</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>識別耳標を修正</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>記録を使用</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>元に戻す – ID 検索</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>元に戻す – ID 保存</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>元に戻す – ID 削除</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>元に戻す – 耳標変更</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>移動</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>全セッションを削除</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>セッションを表示</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>「%1」を編集</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>再開</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>「%1」を再開</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>セッション「%1」を削除</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>セッション削除のオプション</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>セッション「%1」と動物を削除</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>動物を新しいセッションへ移動...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>動物を既存のセッションへ移動...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>処置設定を変更...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>新規</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>削除</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>変更</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>ロードバー/セルの詳細設定</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>試験分銅によるスパン校正</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>ログ設定画面</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>工場校正設定画面</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>動物を切り替え</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>「%1」を変更</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>表示する情報...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>セッションに動物を追加</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>この動物をセッションから削除</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>耳標を追加</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>この記録を別のセッションへ移動...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>この動物を別のセッションへ移動...</translation>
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
            <translation>目量の選択</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>容量入力欄</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>無負荷確認ボタン</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>試験重量を編集</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>スパン校正ボタン</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>ライブ試験重量チェックボックス</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>全セッションを一度に削除します。停電しても、全部残るか全部消えるかのどちらかです。終わるまで本体は応答しません。</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>セッションは削除されていません: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>動物の生涯：カスタム項目、説明：%1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>動物の生涯：カスタム項目</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>動物の全履歴：表、選択列：%1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>動物の概要：メモを編集</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>動物の生涯：VID を編集</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>動物の概要：VID を編集</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>動物の全履歴：VID を編集</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>動物の生涯：EID を編集</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>動物の概要：EID を編集</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>動物の全履歴：EID を編集</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>削除中...お待ちください。</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>動物やセッションが非常に多い場合、最大 1 分かかることがあります。</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>データベース修復を開始できませんでした。もう一度お試しください。</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>動物が非常に多い場合、最大 1 分かかることがあります。</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>列を左へ</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>列を右へ</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>並べ替え中...お待ちください。</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>更新中...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>記録が多い場合、時間がかかることがあります。</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>動物の生涯：カスタム ID を編集</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>動物の概要：カスタム ID を編集</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>動物の全履歴：カスタム ID を編集</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>メニューを開いて列を並べ替え</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>新しい値：</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>項目の値を変更</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>有効な日付を入力してください！</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>有効な時刻を入力してください！</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>値を入力してください！</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>よろしいですか？</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>この操作は現在のセッションのすべての動物に適用されます。続行してよろしいですか？</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>お気に入り一覧</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>お気に入り設定：名前</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>お気に入り設定：説明</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>新しく収集する情報：セッション選択</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>開始日を編集</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>終了日を編集</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>Wi-Fi を停止しています。お待ちください。</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi データ送信</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi 設定</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>Wi-Fi を起動しています。お待ちください。</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>データベースが破損しています。

いずれかのキーを押すと再起動し、工場出荷時の設定に戻します。</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>計量法の校正カウンター。</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>計量法の設定カウンター。</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>全動物：表、列：%1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>セッション概要：セッション選択</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>セッション統計、列：%1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Bluetooth 設定：有効化</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Bluetooth 機器、列：%1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>新規項目、1 ページ：名前</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>新規項目、1 ページ：説明</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>新規項目、2 ページ：体重</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>新規項目、2 ページ：動物</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>新規項目、2 ページ：履歴</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>新規項目、3 ページ：数値</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>新規項目、3 ページ：日付</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>新規項目、3 ページ：ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>新規項目、3 ページ：一般</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>新規項目、3 ページ：値リスト</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>新規項目、3 ページ：値リストの表</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>新規セッション作成：セッション名</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>新規セッション作成：セッションメモ</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>表示する項目の表</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>仕分けが有効な間はセッション動物を有効にできません</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>基本仕分けルール、低範囲の限界</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>基本仕分けルール、低範囲の方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>基本仕分けルール、低範囲の囲い番号</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>基本仕分けルール、高範囲の下限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>基本仕分けルール、高範囲の方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>基本仕分けルール、高範囲の囲い番号</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>基本仕分けルール、中範囲の下限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>基本仕分けルール、中範囲の上限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>基本仕分けルール、中範囲の方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>基本仕分けルール、中範囲の囲い番号</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>仕分けウィザード：仕分け有効</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>仕分けウィザード：計量画面に仕分け方向を表示</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>仕分けウィザード：体重で</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>仕分けウィザード：平均日増体で</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>仕分けウィザード：その他の単一条件</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>仕分けウィザード：複数の詳細条件</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>仕分けウィザード：動物を n 方向に分ける</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>仕分けウィザード：囲いで仕分け</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>仕分けウィザード：矢印で仕分け</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>REC キーで動物を放す</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>ルールに一致したら動物を放す</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>ID がなければ体重を記録</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>EID なしタイムアウト値</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>仕分けウィザード：ID なしは矢印へ</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>仕分けウィザード：ID なしは囲いへ</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>ID がなければ待ち続ける</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>すべて選択中...お待ちください。</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>セッションが非常に多い場合、最大 1 分かかることがあります。</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>すべての選択を解除中...お待ちください。</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>目標体重：品種別体重表</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>目標体重：月齢と割合のモデル</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>目標日を編集</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>自動増分の基準値はすでに使用されています。</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>システム時刻を編集</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>午前/午後の選択</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>日付を編集</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>日付を編集</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>日付形式</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>システム時刻を編集</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>午前/午後の選択</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>24 時間表示</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>言語の選択</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>国の選択</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>メートル法で表示</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>ヤード・ポンド法で表示</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>バックライトモード</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>計量作業がないときは自動でバックライトを消し、電池を長持ちさせます。</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>サウンドモード</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>移動中...お待ちください。</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>動物が多い場合、最大 1 分かかることがあります。</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>&lt;b&gt;ENTER&lt;/b&gt; と矢印キーで動物の移動先セッションを選んでください。</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>%1 機器の種類</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>このポートで送信する情報を選択してください。</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>ID 入力で記録を作成するチェックボックス</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>チェックすると、同じ動物を同じセッションで何度も記録できます。</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>繰り返し値で上書き</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>体重の記録方法を選択</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>スクリーンショットを保存しました</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>スクリーンショットに失敗しました</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>起動時の USB モード</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>主電池の種類を選択</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>全セッション：表の列：%1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>セッション概要：セッション選択</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>セッション統計：使用できる統計列：%1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>セッション統計、列：%1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>変更して第 1 グループ化列を選択</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>変更して第 2 グループ化列を選択</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>変更して平均または合計を表示</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>セッション概要：セッションメモ</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>処置の説明を入力してください（任意）。</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>自動繰り返し</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>動物の生体重から計算</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>処置の種類</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>投与量</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>処置の単位</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>投与量の増分</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>休薬期間</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>輸出用と畜までの期間</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>表示する処置の表</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>処置の名前</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>処置の単位</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>起動時のユーザー向け USB モード</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>USB バーコードスキャナー入力</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>セキュリティ設定を有効にします</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>ユーザー名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>ユーザーの役割</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>計量法モード。</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>計量法の自動ゼロトラッキング</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>電源投入時ゼロ</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>ダンピング方式</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>計量時間</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>目量の選択</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>ロードバーの種類</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>自動ゼロトラッキング</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>逆計量</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>容器の重量を入力（正味 = 総重量 - 風袋）</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>WiFi 機器、列：%1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>シャットダウン中</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>お待ちください</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>オンラインヘルプ</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>オンラインヘルプはコードをスキャンするか、次へアクセスしてください：%1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>セッション動物：セッション選択</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>セッション動物：動物、列：%1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 は前回異常終了しました</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 は前回異常終了しました。
再び発生した場合は、
カスタマーサポートにご連絡ください。

いずれかのキーを押して続行します。</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 が異常終了しました</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>申し訳ありません。%1 が異常終了しました。
再び発生した場合は、
カスタマーサポートにご連絡ください。

いずれかのキーを押して続行します。</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>電池残量低下の警告、
戻るを押して確認</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>電池残量低下、充電器を接続してください。
シャットダウン中...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>体重の記録方法 – 手動</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>体重の記録方法 – 親子ペアリング</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>体重の記録方法 – 自動</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>セッションは削除されていません: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>ペアリングを解除</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>母畜を再割り当て</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>母畜を再割り当て</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>%1:%2 の母畜を解除します</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>%1:%2 の母畜を %3:%4 の動物に再割り当てします</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>%1:%2 の動物の現在の母畜は %3:%4 です</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>母畜</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>保存 </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>キャンセル </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; ターミナル</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>情報を USB メモリに保存</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>%1 をエクスポート中</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>USB メモリを検出しました。保存する項目にチェックを付けてください</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>データベース</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>全動物と全セッションのバックアップ</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>セッションファイル</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>ファイルを USB メモリに保存しました</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>このウィンドウを閉じるには USB メモリを抜いてください</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>キャンセルしました。このウィンドウを閉じるには USB メモリを抜いてください。</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>USB メモリがいっぱいで（すべての）ファイルを保存できません</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>USB メモリが抜かれました</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>USB メモリに保存中</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>全体の進行状況</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>データベース</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>スリープモード</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>ログオフ</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>現在のユーザーをログオフ</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>セキュリティを有効にする前にマスターアカウントのパスワードを設定してください</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>ユーザーを選び、アカウントのパスワードを入力してください</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>ユーザー名：</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>パスワード：</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>パスワードの誤りが多すぎます：%n 秒待ってから再試行してください</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>入力したパスワードが正しくありません</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>セキュリティ設定を有効化：</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>ユーザー一覧</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>ユーザー名：</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>パスワード：</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>役割：</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>移動しませんでした。セッション「%1」の体重は %2、移動先のセッションは %3 です</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>表示するセッション：</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>セッション_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>動物を「%1」へ移動しました </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>動物を移動できませんでした</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>「%1」から移動</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>移動先：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>検索文字列</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>検索：</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>「%1」に一致する項目はセッションにありません。</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 件見つかりました</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>概要</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>統計</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>動物</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>全セッション</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>セッション &gt; 全セッション</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>検索：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>検索文字列</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>「%1」に一致するセッションはありません。</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 件のセッションが見つかりました</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>重量は変更されていません：%1 %2 ははかりの範囲（0～%3 %2）の外です。</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>処置</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>セッション動物</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>セッションで最近記録した動物の表</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>セッション &gt; セッション動物</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>動物を別のセッションへ移動</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>動物を新しいセッションへ移動</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>動物を既存のセッションへ移動</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>全セッションを削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>%1 件の</translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>セッションをすべて削除してよろしいですか？</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>セッションをすべて削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>ヒント：情報を失わないよう、削除前にセッションを USB メモリまたは PC にバックアップしてください。</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>はい、全セッションを削除します。</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>セッションを削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>セッション %1 を削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>はい、%1 を削除します。</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>セッションと動物を削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>セッション %1 とその動物を削除しますか？</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>重量単位は変更されていません: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>新しいセッションを開始しました</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>新しいセッションを開始し、お気に入り「%1」を読み込みました</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>メモリがいっぱいです。
新しいセッションを開始できません。</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>セッション「%1」を再開しました</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>セッション開始</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>キャンセルして現在のセッション「%1」に戻る</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>お気に入り未選択、現在のセッションの設定を使用</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>「%1」を選択</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>新規セッション作成</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完了</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>必要ならメモを入力</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>セッション名：</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>このセッションの体重は %1 です。新しいセッションを開始してください</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>セッションは %1 で計量されています。再び開くには重量単位を %1 にしてください</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>重量単位は %1 になりましたが、新しいセッションを開始できませんでした。セッション「%2」の体重は %3 で、これ以上記録しません</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>重量単位は %1 になりました。セッション「%2」は体重を %3 のまま保持し、新しい記録はセッション「%4」に入ります</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>子畜数</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>セッション &gt; 統計</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>統計 &gt; 設定</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>統計 &gt; リボン</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>統計 &gt; 不合格</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>統計 &gt; ロット</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>リボンレポート</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>不合格レポート</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>ロットレポート</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>合計</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>全セッション動物</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>処理済み</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>不合格</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>統計項目：</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>適用済み</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>仕分け </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>仕分けなし</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>仕分け停止</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>囲い %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>囲い %1（%2）</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>件数</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>合計</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>平均</translation>
        </message>
        <message>
            <source>Min</source>
            <comment>Label</comment>
            <translation>最小</translation>
        </message>
        <message>
            <source>Max</source>
            <comment>Label</comment>
            <translation>最大</translation>
        </message>
        <message>
            <source>Session &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>セッション &gt; 概要</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>体重</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>件数</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>電源オフ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>シャットダウン</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>インジケーターの電源を完全に切る</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>その他の設定</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>次のページ</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>最初のページ</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>お気に入り</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>保存した設定の読み込みと管理</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>表示・記録する情報</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>保存する情報と計量画面の表示を設定</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>仕分け</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>仕分けモードと範囲の設定</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>処置</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>処置と投与量の管理</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>計量設定</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>ダンピング、ロードバー/セル、目量など</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>記録</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>手動・自動記録の設定</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth とシリアルケーブル</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>表示、音量、電源の設定</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>ユーザー管理</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>ユーザー認証と制限付きユーザーを有効化</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>サービス</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>詳細設定（パスワードが必要）</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>%1 / %2 ページ </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>設定</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>ソフトウェアバージョン：</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 一般 &gt; 情報</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>ブランチ：</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>ビルド日：</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>SVN 最終変更日：</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>機種：</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>シリアル番号：</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) 本インジケーターの製造者。All rights reserved.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>計量法：</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>記録破損、モード不明</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>取引ルール：</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>無効、ロードセル未スパン校正</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>切断</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>機器を削除</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>診断...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Bluetooth 検索</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>設定...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>WiFi スキャン</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>送信ポート</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>受信ポート</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>WiFi を初期化中...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>WiFi の初期化エラー。</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>WiFi を </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>アクセスポイントで起動</translation>
        </message>
        <message>
            <source>off</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>ステーションで起動</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>WiFi の設定に失敗しました。</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>ネットワーク名が無効です</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>ネットワークキーが無効です</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>%1 に接続中</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>接続をキャンセルしました</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>ネットワーク %1 に接続しました</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>ネットワークから切断しました</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>IP アドレスを待っています</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>割り当てられた IP アドレス：%1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Wi-Fi ステーションモード終了：supplicant が停止しました（%1）</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; WiFi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; Bluetooth &gt; 入出力</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; Bluetooth &gt; 診断</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; シリアルケーブル</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Bluetooth アドレス：</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>名前なし（%1）</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>接続中...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>利用可能</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>利用不可</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>機器</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>機器名：</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Bluetooth アドレス：</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>ペアリング済み</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>自動接続</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>機器クラス：</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>接続状態</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>BLE で接続中</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth：</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>自動接続中（残り %1:%2）</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>機器</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>機器を選び、&lt;b&gt;ENTER&lt;/b&gt; を押すとオプションを表示します。</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Bluetooth の接続に問題がある場合は、電源オフ画面が出るまで電源キーを長押しし、「シャットダウン」ソフトキーを押してインジケーターを再起動してください。Bluetooth の PIN は %1 です</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>自動接続中（残り %1）</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>自動接続：</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>%1 への接続</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>入力先</translation>
        </message>
        <message>
            <source>From</source>
            <translation>入力元</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>出力</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>ポート 1 – オプションのシリアル変換ケーブルが必要</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>ポート 2 – オプション品の 2 ポートアダプターが必要</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>USB レガシーシリアルポート</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>接続機器：</translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[非公開 SSID]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Wi-Fi ネットワークに接続中</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>ネットワークに接続中</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Wi-Fi ネットワークに接続しました</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>パスワードが無効です</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>ネットワークに参加できません。「完了」を押して再試行してください。</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>ネットワーク：</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>セキュリティ：</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>パスワード：</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>状態：</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Wi-Fi ネットワークのパスワード</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>名前（SSID）</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>その他...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>手動でネットワークに接続</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>設定済み・圏内</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>圏外</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>未設定</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>選択して「ENTER」を押すと設定します</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>利用可能な Wi-Fi ネットワーク</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>汎用機器</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>シリアル ケーブル</translation>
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
            <translation>計量伝票</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>日時</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 をテキスト、%2 をバーコード</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>伝票</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>体重とデータ</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>動物ごと</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>体重記録時</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>ID なし</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>新規ルール</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上へ</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下へ</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>ルールを移動</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>仕分け</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>条件</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>演算</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>仕分けを再計算</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>仕分けを再計算できませんでした。結果は書き込まれていません。</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>仕分け方向を再計算しています。お待ちください
結果は「%1」列を確認してください</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>一部の記録で仕分けを再計算できませんでした。「%1」列は不完全です。</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 仕分け</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>仕分けの設定</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 仕分けの設定 &gt; ルールを編集</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>仕分け先</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>ラベル</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>ラベルを編集</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>より前</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>未満</translation>
        </message>
        <message>
            <source>,</source>
            <translation>、</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>以降</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>以上、</translation>
        </message>
        <message>
            <source>until</source>
            <translation>まで</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>最大</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>仕分けルールの変更：</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>ルールは上から順に評価されます。</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>その他の仕分け設定を変更</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>仕分けを有効にして順に設定</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>ステップごとのオプション</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>仕分けの概要：</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>仕分けルールの変更：</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>仕分けを再計算</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>現在のセッションに適用済み</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>情報を選択</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>条件を選択</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>値を入力</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>すべての条件を満たすと仕分けします</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>仕分け </translation>
        </message>
        <message>
            <source> when</source>
            <translation> 次の場合</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> すべての動物で</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>囲い %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>（%1）</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 が選択されていますが未設定です</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>等しい</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 が %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>含む</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 が %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> すべての動物に一致</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>その他の仕分け設定</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>もし</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>仕分け先</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>矢印</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>囲い</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>仕分けはオフです。下のボタンを押して仕分けを順に設定してください。</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>複数条件</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>ルール</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>平均日増体</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>%2 で %1 方向に仕分け。仕分け方向は %3 で表示。</translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>矢印</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>囲い</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>記録キーが押されるまで待ちます。</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>ID を受信するまで待ちます。</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>ID を %1 秒間待ちます。</translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>ID を受信しない場合、動物は次へ仕分けます：</translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>ID を受信しない場合、動物は囲い %1 へ仕分けます</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;仕分けの%1は計量画面に表示されます。</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>矢印</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;完了を押した後、仕分けの範囲やルールを変更できます。</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>仕分けはオフです。&lt;br&gt;仕分けをオンにするにはステップ 1 に戻ってください。</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>ステップ %1 / %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>平均日増体（ADG）</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>複数条件またはルール</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID 任意、ID を待たない</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID 必須、ID を受信するまで待つ</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID 必須、最大待ち時間</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>自動、重量が安定したら：</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>自動、重量が安定し ID を受信したら：</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>ID を受信するまで待つ</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>最大待ち時間</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>自動、「%1」が得られたら：</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>自動、ルールに一致したら：</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID 任意、ルールに動物情報が必要な場合のみ待つ</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>秒 ID を待ち、その後囲いへ仕分け</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>秒 ID を待ち、その後仕分け先</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>設定は 6 ステップです。次へを押して進んでください</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>仕分け：</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>計量画面に仕分け方向を表示</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>動物の分類基準：</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>その他の単一条件</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>複数の詳細条件</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>ルールによる仕分け</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>動物を分ける数</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>仕分け方向の表示：</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>囲い</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>矢印（</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>記録キーを押した後、他の情報を入力できるように</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>完了を押して確定</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>「%1」で仕分け、次の場合</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>データ転送が終わったら完了を押してください</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>モバイル機器の Pellucar Pro アプリで計量器から情報を転送します</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>（空白）</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>（空白以外）</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>（今日）</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>（より小さい）</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>（より大きい）</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>（等しい）</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>（等しくない）</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>（含む）</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;仕分けの矢印は計量画面に表示されます。</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;仕分けの方向は計量画面に表示されます。</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 工場校正</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>喪失</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>ゼロ校正中</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>ゼロ校正完了</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>第 2 点校正中</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>第 2 点校正完了</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>校正正常</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>校正設定正常</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>校正失敗</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>工場校正：</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>ゼロ校正実行</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>0 mV/V を接続：</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>スパン校正実行</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>2 mV/V を接続：</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>未準備</translation>
        </message>
        <message>
            <source>0 mV/V:</source>
            <translation>0 mV/V：</translation>
        </message>
        <message>
            <source>2 mV/V:</source>
            <translation>2 mV/V：</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites</name>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>説明</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>変更日</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>「%1」を適用するには新しいセッションを開始してください。</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>お気に入り「%1」を読み込みました</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>お気に入り設定を選び、「使用」を押してください。</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; お気に入り</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>新規セッション &gt; お気に入り</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>ユーザー名</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>役割</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>使用</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>新規保存</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>エラー：「%1」を復元できませんでした</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>エラー：有効なお気に入り名を入力してください</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>お気に入り「%1」を保存しました</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>エラー：お気に入り「%1」を保存できませんでした</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>現在の設定をお気に入りとして保存</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>説明：</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>新しいお気に入りを保存</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>保存 </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>設定の自動バックアップ</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>母畜</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>父畜</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>リセット</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>母畜 %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>母畜の %1</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>標準</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>大</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>特大</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; %1 を変更</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>枝肉重量の設定</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>割合：</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>割合を編集</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>予測の設定</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>目標体重：</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>目標体重を編集</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>目標日：</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>エラー：「%1」という項目がすでにあります。別の名前を選んでください。</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>エラー：有効な項目名を入力してください。</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>一般</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>数値のみ</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>値リスト</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>日付</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>前回</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>不明</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>なし</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>接頭辞</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>接尾辞</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>項目名：</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>「%1」は履歴情報です</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>「%1」は通常変わらないため履歴を記録しません</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>「%1」は通常変わるため履歴を記録します</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>「%1」は現在のセッションの情報です</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>説明：</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>項目の種類：</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>必須：</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>表示サイズ：</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>値：</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>項目名を編集</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>説明を編集</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>データ型を編集</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>必須チェックボックス</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>一般の繰り返しチェックボックス</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>数値の繰り返しチェックボックス</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>値リストの表</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>値リストの繰り返しチェックボックス</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>接頭辞を編集</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>自動増分チェックボックス</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>重複を許可</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>日付の繰り返しチェックボックス</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>計量画面の表示を選択してください。</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>繰り返し：</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>基準値：</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>自動増分：</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>重複を許可：</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>付加：</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>値：</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 一般</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 分</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 分</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 分</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 分</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>中 </translation>
        </message>
        <message>
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>マスストレージ</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>イーサネット</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>レガシーシリアル</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>バックライト：</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>バックライト時間：</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>サウンド：</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>自動電源オフ：</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 工場出荷時設定</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>警告：</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>工場出荷時の設定に戻しますか？すべての動物・計量データとすべてのお気に入りが削除されます。</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 収集する情報</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>新しく収集する情報を選択</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>初期値</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; ロードセル</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>セルコード：</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>容量：</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>台の余裕：</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>セル目量：</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>感度：</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>自動目量：</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>精密目量有効：</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>既定値に戻す</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>ロードセル測定：</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>目盛数：</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>スパン校正済み：</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>変更済み：</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>マイクロボルト/目盛：</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/目盛：</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>重量：</translation>
        </message>
        <message>
            <source> mV/V</source>
            <translation> mV/V</translation>
        </message>
        <message>
            <source>Wait... Performing no load measurement.</source>
            <translation>お待ちください...無負荷測定中です。</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>無負荷測定が完了しました</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>お待ちください...試験重量を測定中です。</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>試験重量の測定が完了しました</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>エラー – 正しい読み取り値が得られません。</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>エラー – 試験重量が小さすぎます</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>エラー – 試験重量で計量器が過負荷になります。</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>エラー – ロードセルの無負荷時の負オフセットが大きすぎます。</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>エラー – ロードセルの出力信号が逆です。</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>エラー – 台に試験荷重がありません。</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>エラー – 先にゼロ校正が必要です。</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>問題 – 試験重量が小さすぎて正確に校正できません（容量の 3% 未満）。</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>注意 – 試験重量が容量の 1/3 未満です。</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>注意 – 試験重量が容量を超えています。</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>問題 – 目盛数は 2 未満にできません。</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>注意 – 32767 目盛を超える重量は記録できません。</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>注意 – 8192 目盛を超える重量は記録できません。</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>注意 – 目盛数が 5000 を超えています。</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>問題 – 測定した台の重量と容量の合計で、満載時にインジケーター入力が過負荷になります。（範囲 -0.2 mV/V .. 3.7 mV/V）</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>問題 – 台の余裕と容量の合計で、満載時にインジケーター入力が過負荷になります。（範囲 -0.2 mV/V .. 3.7 mV/V）</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>問題 – 他の単位での容量で、満載時にインジケーター入力が過負荷になります。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>注意 – 1 目盛あたり 0.3 マイクロボルト未満です。計量器が使えない可能性があります。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>注意 – 1 目盛あたり 1.0 マイクロボルト未満です。1 uV/d 以上を推奨します。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>注意 – 精密目量では 1 目盛あたり 0.3 マイクロボルト未満になることがあります。計量器が使えない可能性があります。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>注意 – 精密目量では 1 目盛あたり 1.0 マイクロボルト未満になることがあります。1 uV/d 以上を推奨します。</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>エラー – ロードセル表がいっぱいです：スパン校正は保存されませんでした。</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>目量 %1 は選択できなくなりました：目量は %2 になりました。</translation>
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
            <translation>設定 &gt; 記録 &gt; 基本</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 記録 &gt; 詳細</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>基本</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>詳細</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 地域設定</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>時刻：</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>日付：</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日付：</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>日付形式：</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>時刻：</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>24 時間表示：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>言語：</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>国：</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>重量単位：</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>充電していません</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>電池電圧低下</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>定電流</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>定電圧</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>満充電</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC 低温、充電一時停止</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC 高温異常、充電一時停止</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>不明</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>LCD バックライト</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>LCD テスト</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 処置</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 処置を変更</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 処置の名前を変更</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 状態</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービスログイン</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; ログ</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 詳細設定</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; ユーザー管理</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; ユーザーを変更</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 新規ユーザー</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>周囲光：</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>明るさ(%)：</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>USB モード：</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>USB 状態：</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>電池の種類：</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF：</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>ログインパスワードを入力</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>パスワード：</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>入力したパスワードが正しくありません</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> バイト</translation>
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
            <translation>充電量：</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>電池電圧：</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>電池電流：</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>SOC 温度：</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>充電器温度：</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>メイン基板温度：</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>キーボード温度：</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>充電状態：</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>外部電源：</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>バックライト PWM (Hz)：</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>ADC ノイズ：</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC 生値：</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>DB サイズ：</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>多点スパン校正：</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>セキュリティ機能：</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>操作方法:
項目を選んで ENTER キーを押してください。
もう一度 ENTER キーを押すとこの画面に戻ります。</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>切替 赤=&gt;緑=&gt;青=&gt;黒=&gt;白</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>黒固定</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>白固定</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>切替間隔 (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>時間 (秒)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>ログ</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>端末</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>ロードセル</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>未接続</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>一時停止</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>再生中</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>記録中</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>メモリ不足</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>不明</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>イベント/エラーログ</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>デバッグログ：</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>テレメトリーを有効化：</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>計量 ADC ログ</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>ログ状態：</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>合計時間：</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>ログサイズ：</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>ログ開始：</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>再生時間（秒）：</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>再生：</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>ログを削除：</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>シリアルコンソールを有効化：</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>EID の自動転送を無効化：</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Farlo アップローダーを有効化：</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>LIC アップローダーを有効化：</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>カスタムアップローダーを有効化：</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>計量法モードが設定されている間は再生できません。</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 計量 &gt; スパン校正</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>セルコード：</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. 目量を選択：</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. 容量（フルスケール）を入力：</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>ゼロ校正を実行</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. 台に何も載っていないことを確認してボタンを押す：</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. 使用する試験重量を入力：</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>スパン校正を実行</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. 試験重量を台に載せてボタンを押す：</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>スパン校正を消去</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>ライブ試験重量（任意）：</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>ロードセル測定：</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>ライブメッセージ：</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;ビタミン;サプリメント;ワクチン;経口駆虫薬</translation>
        </message>
        <message>
            <source>head</source>
            <translation>頭</translation>
        </message>
        <message>
            <source>per</source>
            <translation>あたり</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;個</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前：</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>説明を追加（任意）</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>説明：</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>繰り返し量：</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>計算：</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>種類：</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>投与量：</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>投与量の増分：</translation>
        </message>
        <message>
            <source>days</source>
            <translation>日</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>休薬期間：</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>輸出用と畜までの期間：</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>新規作成するか、下の処置を選んで操作を選択してください</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>6 ステップあります。次へを押して進んでください</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>新しい処置の一意の名前を入力してください</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>投与量の自動計算に使用</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>動物が休薬期間中のときの警告に使用</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>繰り返し</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>動物の生体重から計算</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>完了を押して確定</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>「%1」の処置の種類を選択：</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>「%1」の投与量を入力（任意）</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>「%1」の休薬期間を入力（任意）</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>「%1」の既定の入力オプション（任意）</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>「%1」の処置を記録します。</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>「%1」は %2 で、投与量は %3 %4 です。</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>「%1」の投与量は %2 %3 です。</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>この処置には休薬期間が入力されていません。</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>「%1」の休薬期間（WHP）は %2 日、輸出用と畜までの期間（ESI）は %3 日です。</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>「%1」の休薬期間（WHP）は %2 日です。</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>「%1」の輸出用と畜までの期間（ESI）は %2 日です。</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>「%1」は自動で計量画面に追加され、量とロットを任意で記録できます。</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>処置の名前が空です。名前を入力してください</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>「%1」はすでにあります。別の名前を入力してください</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>新しい処置を作成</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>ステップ %1 / %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 記録・表示する情報</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>表示</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>名前</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>説明</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>新規作成するか、下の項目を選んで操作を選択してください</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>ID を即時に記録</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>セッション内の重複を許可</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>繰り返しで既存情報を上書き可能</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>記録中の内容</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>仕分けはオンです。記録と仕分けのオプションは 設定 &gt; 仕分けの設定 を参照してください</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>記録モード：</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>自動、重量が安定したら：</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID 任意、最大待ち時間</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>秒 ID を待つ</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>手動、記録キーを押したとき</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID 任意、ID を待たない</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID 必須、ID を受信するまで待つ</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>親子ペアリング – 母畜と子畜を手動で入力</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID 必須、ID を待つ</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>生体重</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>羊毛</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>袋角</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3（牛）</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3（羊）</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>固定計量時間</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>移動中（バナナ）</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4（牛）</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4（羊）</translation>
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
            <translation>オフ</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>正味で</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>総重量で</translation>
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
            <translation>ダンピング：</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>計量時間：</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>目量：</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>ロードバーの種類：</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>電源投入時ゼロ：</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>自動ゼロトラッキング：</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>逆計量：</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>風袋設定：</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>行を追加</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完了</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>履歴を表示：</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>履歴を表示するセッション項目を選択</translation>
        </message>
        <message>
            <source>From</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>履歴の検索方法を選択</translation>
        </message>
        <message>
            <source>between</source>
            <translation>の間</translation>
        </message>
        <message>
            <source>and</source>
            <translation>と</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>「%1」はどの履歴を表示しますか？</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>動物の最新の「%1」記録</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>選択したセッションから</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>期間内の最新記録</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>動物項目 </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>計量項目 </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>名前を入力</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>説明を追加（任意）</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>警告！カスタム項目の上限に達しました。
キャンセルを押して、使っていない項目を削除してください。</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>名前を入力してください</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>名前が空です。名前を入力してください</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>「%1」はすでにあります。別の名前を入力してください</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>各動物の「%1」を記録・表示します</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>「%1」を記録し、各動物の履歴を残します。&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>「%1」を動物 ID として記録します。&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>「%1」を動物の生涯情報として記録します。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>、「%1」に基づく</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>、最新の記録から。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>、セッション「%1」から。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>、%1 から %2 までの最新記録から。&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>数値</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>任意のテキスト、または文字と数字の組み合わせ</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>リストから選択</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>「%1」は%2になります。&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>「%1」は自動で計量画面に追加されます。</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>「%1」はすでにあります。項目は作成されませんでした。</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>カスタム項目の上限に達しました。項目は作成されませんでした。</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>項目を作成できませんでした。</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>ステップ %1 / %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>4 ステップあります。次へを押して進んでください</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>新しい情報の名前を入力してください</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>説明：</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>はい、各動物の履歴を残す</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>いいえ、動物の生涯情報です</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>過去のセッション情報の履歴表示</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>数値</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>動物の ID 耳標（その動物自身のもの。父畜・母畜・子畜ではない）</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>任意のテキスト、または文字と数字の組み合わせ</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>リストから選択</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>完了を押して確定</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>「%1」は通常変わりますか？</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>「%1」は常に何になりますか？</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 詳細</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 計量</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 詳細設定 &gt; Vuda4 詳細</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>スパン校正</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>新規</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>変更</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>削除</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>表示</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>非表示</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>非表示</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; サービス情報 &gt; 計量法の設定</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>校正：</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>設定変更：</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>警告：</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>計量法検査の設定イベントカウンターが増えます。</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>続行しますか？</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>計量法検査の校正イベントカウンターが増えます。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>計量法の設定を保存できませんでした。</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>荷重が電源投入時ゼロ範囲外です。</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>荷重が大きすぎてゼロにできません。</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>2% のゼロ範囲を超えてゼロにはできません。</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>計量法の記録が破損しています。再設定されるまで計量法モードは不明です。</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>計量法：</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>自動ゼロトラッキング：</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>電源投入時ゼロ：</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>高分解能モード：</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>計量設定を保持しました：取引モード</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>計量法モードの設定中は工場出荷時設定に戻せません。校正は保持されます。</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>計量法モードの設定中はデモモードに入れません。記録は保持されます。</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>計量法モードの設定中は初期設定をもう一度開けません。</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>取引ルールは無効です：ロードセルがスパン校正されていません。取引使用前に校正してください。</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>シャットダウン</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>インジケーターの電源を完全に切ります。</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>ヒント：先に外部電源を外してください。外さないとインジケーターが再起動します。</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>はい、シャットダウンします。</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 ロット有効期限</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 投与量</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 ロット</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 WHP 日</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 ESI 日</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>新しい処置 %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>処置「%1」を保存できませんでした。</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>処置「%1」の新しい名前を入力してください。既存の投与記録も変更されます</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>名前：</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>新しい処置名を入力</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>処置には名前が必要です。</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>警告：「%1」の名前を変更すると、「%1」を投与済みの %2 件に影響します。</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>処置「%1」はすでにあります。別の名前を使ってください。</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>処置「%1」を削除できませんでした。</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>「%1」を削除</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>「%1」を計量器から削除してよろしいですか？</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>はい、「%1」を削除します。</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>投与済みの処置を取り除く</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>「%1」の投与記録を取り除けませんでした。</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>動物から「%1」を取り除く</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>「%2」から「%1」を取り除く</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>セッション「%3」の現在の行から「%1」の投与記録を取り除いてよろしいですか？</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>セッション「%3」の「%2」から「%1」の投与記録を取り除いてよろしいですか？</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>はい、現在の行から「%1」の投与記録を取り除きます。</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>はい、「%2」から「%1」の投与記録を取り除きます。</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>更新を確認中...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>USB 機器が接続されています</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>PC で Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; を実行してください</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>PC の Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; アプリで計量器との間で情報を転送できます。</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>PC が USB ディスクを使用している間、データベースはそのディスク上にあります</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>USB ディスクのデータベースは取り込まれませんでした。PC がディスクを使用している間に本機のデータベースが変更されました</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>USB ディスクのデータベースは取り込まれませんでした。この検定済みはかりの体重記録を追加、変更または削除します</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 設定</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Web API で書き込み中の文書が停電で中断されました: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>動物リストがいっぱいです</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>記録されていません: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>ロードセルがありません</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>重量がありません</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>準備ができていません</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>動物IDがありません</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>記録済みです</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>画面切り替え中</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>キーを押した後に動物が変わりました</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>仕分け方向がありません</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>仕分け中です</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>母畜を解除</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>計量を一時停止</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>計量を再開</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>再計量</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>母畜に設定</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>%1 まで休薬期間中</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>日</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>動物</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>セッション</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>ロードバーが接続されていません</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>セルコード不良</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>過負荷</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>負荷不足</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>ゼロ設定中</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>風袋引き中</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>計量一時停止中</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>重量安定</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>台に載せてください</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>重量安定 – 記録を押してください</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>待機中：</translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>重量が安定していません</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>重量を記録しました</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>%1=「%2」の重量を更新しました</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>%1=「%2」の重量を記録しました</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>過負荷（? でヘルプ）</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>正味</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>負荷不足（? でヘルプ）</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>ロット</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>有効期限</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>工場校正が失われました</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/タイムアウト</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>仕分けオフ</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>仕分け待機中：%1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>仕分け</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>上</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>左</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>右</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>停止</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>記録 %1 には検定済みはかりで記録された体重 %2 が含まれています。変更も削除もできません</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>動物 %1 の新しい記録は重量 %2 を含みます。検定済みのはかりは自身のロードセルで計量したものだけを記録します</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>ロードセルで計量していない重量 %1 は記録 %2 に書き込まれません。検定済みのはかりは自身のロードセルで計量したものだけを記録します</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Wi-Fi データ送信</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>設定 &gt; 接続 &gt; WiFi &gt; Wi-Fi ネットワークを設定</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>ユーザー名またはパスワードが正しくありません</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Pellucar Livestock の移行</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock は新しいプラットフォームに移行しました。そのため旧
Pellucar Livestock (Farlo) アカウントは廃止されました。新しいプラットフォームで
アカウントを作成してデータを移行するには、アプリストアから
モバイルアプリ「Pellucar Pro」をダウンロードしてください。</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>サービスの詳細</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>アカウント情報を入力してください：&lt;br&gt;
アカウントがない場合は &lt;b&gt;%1&lt;/b&gt; にアクセスするか、Pellucar Pro アプリで作成してください。</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>認証 URL</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>ユーザー認証 URL</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>アップロード URL</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>サービス URL</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>認証 URL：</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>アップロード URL：</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>農場名</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>農場名：</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>アカウント名</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>ユーザー名：</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>パスワード：</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>セッションファイル</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>農場名：</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>セッションをアップロード中</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>アップロードを完了しています...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>少し時間がかかります。お待たせして申し訳ありません。</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>%1 件のセッションを %2 へ転送中</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>%1 件のセッションを %2 へ転送中</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>「%1」をアップロード中</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>%1 のアップロードが完了しました</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>アカウントを確認中</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Wi-Fi をオンにしています...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>メールアドレス</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>%1 のパスワード</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>アカウント名</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>アカウントのパスワード</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>あなたの</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>%1 アカウント「%2」へ送るセッションファイルを選択</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>%1 アカウントへ送るセッションファイルを選択</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Wi-Fi ネットワークをスキャン中...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>%1 への接続を試行中</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>「%1」に接続しました</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>「%1」から切断しました</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>設定済みのネットワークに接続できません。圏内に移動するか設定を確認してください</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>接続中の Wi-Fi にインターネット接続がないため %1 に接続できません。別の Wi-Fi ネットワークをお試しください。</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>%1 アカウント情報を確認中</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>アカウントを確認しました</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>アカウントが無効です</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>%1 へ送信</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>アップロードの概要</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>ステップ %1 / %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi 設定</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべて選択</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>すべて選択解除</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
アカウント</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>セッション</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>アップロードするセッションが選択されていません</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 件のセッションをアップロードしました</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 件のセッションを「%2」へアップロードしました</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 件のセッションは一部のみアップロードされました</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 件のセッションのアップロードに失敗しました</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>再試行するセッションにチェックを付けてください</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>セッション</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>理由</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>起動中</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>状態：%1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>未接続</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>WiFi SSID：</translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>%1 に接続しました</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>Wi-Fi SSID：</translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>スマートフォンに接続</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Pellucar Pro アプリで情報を転送</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Pellucar Livestock へ送信</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Wi-Fi でセッションを Pellucar Livestock へアップロード</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>LIC へ送信</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Wi-Fi でセッションを LIC へアップロード</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>カスタムへ送信</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Wi-Fi でセッションをカスタムサーバーへアップロード</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>キャンセルしてホームへ戻る</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>セッション %1 / %2 を更新中</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>概要</translation>
        </message>
        <message>
            <source>History</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>生涯</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>全動物</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>設定を保存できませんでした</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>ストレージがいっぱいです</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>データベースが変更を拒否しました</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>データベースが変更を拒否しました (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>ストレージの空きが残りわずかです: 残り %1 MB</translation>
        </message>
    </context>
</TS>
