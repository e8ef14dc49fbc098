<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>动物 &gt; 全部动物</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>搜索：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>搜索内容</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>找到 %1 头动物</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>找到 %1 头动物</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>搜索“%1”未找到任何动物。</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>“%1”由“%2”更改</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>将 %1 更改为</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>将 %1“%2”更改为</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>新耳标中的 %1</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>扫描或输入</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>这是该动物唯一的 ID，不能清除。</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>将清除此 ID。确定吗？</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>不是 ID 类型</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>请输入唯一的 ID。该动物已有此 %1。</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>请输入唯一的 ID。另一头动物已有此 %1。</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>已更改该动物的耳标</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>添加 &lt;b&gt;%1&lt;/b&gt; 耳标</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>更改 &lt;b&gt;%1&lt;/b&gt; 耳标</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>该动物目前没有记录耳标</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>当前耳标“%1”</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>更改识别耳标</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>天</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>动物 &gt; 历史</translation>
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
            <translation>动物 &gt; 终生</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>天</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>未定义自定义动物字段</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>体重</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>上次体重</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>自上次以来平均增重</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>自首次称重以来平均增重</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>自首次称重以来天数</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> 今天</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> %1 天前</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>动物 &gt; 摘要</translation>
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
            <translation>日期范围：</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>日期范围选择：</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 个月</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 个月</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 个月</translation>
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
            <translation>日期</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>该动物已在本批次中记录</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>“%1”已被另一头动物使用。</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>您输入的“%1”已被另一头动物使用，每头动物必须使用不同的 VID。要查找 %1，请按两次返回后重新输入。</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>这是一头新动物</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>输入 ID 将查找另一头动物</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>连接被拒绝</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>服务器关闭了连接</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>找不到服务器（请检查 wifi 连接）</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>超时（请检查 wifi 连接）</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>操作已取消</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>安全连接（SSL）失败</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>网络暂时故障</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>代理拒绝了连接</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>代理关闭了连接</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>找不到代理</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>代理超时</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>代理需要身份验证</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>未知代理错误</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>访问被拒绝</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>帐户或用户名无效</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>找不到内容</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>用户名或密码无效。请重试。</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>重新发送内容出错</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>未知内容错误</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>未知错误</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>未知网络错误，%1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>没有直接的互联网连接</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>清理全部动物</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>确定要删除 %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>头动物吗？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>提示：为防信息丢失，删除前请将动物备份到 U 盘或电脑。</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>是，我要清理动物数据。</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>无法清理动物。</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>已删除 %n 头动物</numerusform>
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
            <translation>取消</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>选项</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>继续</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>返回</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完成</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>取消</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>扫描以查找</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>输入以查找</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>扫描以添加</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>输入以添加</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>天</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>帮助</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>数量</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>毫秒</translation>
        </message>
        <message>
            <source>kg</source>
            <translation>千克</translation>
        </message>
        <message>
            <source>lb</source>
            <translation>磅</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>百分比</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>分群方向</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>启用分群</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>稳定重量</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>组计数</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>（必填）</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>帮助手册</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>数量</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>合计</translation>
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
            <translation>备注：</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>继续</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>DamSummaryWidgetUi</name>
        <message>
            <source>Form</source>
            <translation>表单</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>母仔配对 – 未设置母畜</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1：扫描母畜，记录数据，然后按“设为母畜”</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2：记录该母畜的后代</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3：该母畜的后代全部记录后按“取消母畜”</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>当前母畜</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>后代数量：</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>该母畜的后代全部记录后按“取消母畜”</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>删除动物</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>确定要删除该动物及其全部称重记录吗？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>提示：为防信息丢失，删除前请将动物备份到 U 盘或电脑。</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>是，我要删除该动物。</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>删除“%1”</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>确定要从秤上删除“%1”吗？</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>是，我要删除“%1”。</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>分群</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>表单</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>称重横梁已连接</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>称重横梁归零</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>开/关（短按）</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>开/关（长按）</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>称重屏幕</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>串口通信</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>已配对</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>发现设备</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>配对设备</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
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
            <translation>蓝牙</translation>
        </message>
    </context>
    <context>
        <name>FavouritesScreen</name>
        <message>
            <source>Offspring pair</source>
            <comment>Name</comment>
            <translation>母仔配对</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>出厂示例：将母畜与其后代配对并记录后代性别</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>年龄</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>按出生日期（DOB）计算的动物月龄</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>羊毛重</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>鹿茸重</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>上次羊毛重</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>该动物上次的羊毛重</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>上次茸重</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>该动物上次的鹿茸重</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>目标活重（TWT）</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>目标活重根据动物品种构成的成年体重计算。
使用此功能，每头动物需要品种和出生日期。</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>注意：计算基于成年活重的百分比。</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>品种</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>成年活重（%1）</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>选择语言：</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>选择国家：</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>牲畜称重</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>香蕉称重</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>选择应用：</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>设置时间和日期：</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>设置您的秤</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>澳大利亚</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>新西兰</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>美国</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>加拿大</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>巴西</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>英国</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>菲律宾</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>哥斯达黎加</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>中国</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>荷兰</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>匈牙利</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>日本</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>其他</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>批次...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>色带</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>拒收</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>批次</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>配置</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>使用预设</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>统计</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>主页</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完成</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi 发送数据</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>连接以共享数据</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>连接移动设备</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>查看 DA9 报告</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>动物</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>查看动物信息</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>修改秤的设置</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>新批次</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>设置新批次</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>查看批次</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>查看批次信息</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>您在主页</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>学习使用本设备</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>称重</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>进入称重屏幕</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>主页</translation>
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
            <translation>所选项目的选项</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>表格选项</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>列选项</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>动物（行）选项</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>批次（行）选项</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>快捷方式</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>返回</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>更改耳标</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>更多字段名选项</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>修改“%1”设置...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>所选项目的选项</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>修改项目设置...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>“%1”选项</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>更多字段名选项</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>修改“%1”设置...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>清理动物</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>截屏</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>分群设置...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>更改该动物的耳标...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>修正该动物的耳标...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>全部动物...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>新批次...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>计量认证</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>出厂校准...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>恢复出厂设置...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>设置...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>开始修复数据库..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>删除“%1”</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>删除批次</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>否 – 仅删除批次“%1”</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>是 – 删除批次及其动物</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>是 – 删除批次“%1”及其 %2 头动物</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>删除所有行</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>删除行</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>关闭 WiFi</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>全部更改“%1”</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>修正耳标</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>插入行</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>上移“%1”</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>下移“%1”</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>从屏幕移除“%1”</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>待机</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>重新启动设备</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>重启</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>按“%1”排序（升序）</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>按“%1”排序（降序）</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>查看该动物信息...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>更新计算字段</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>更多高级设置...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>向设备添加动物</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>删除记录</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>删除动物</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>新动物</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>修正识别耳标</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>使用记录</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>撤销 – ID 查找</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>撤销 – ID 已保存</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>撤销 – ID 已删除</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>撤销 – 耳标已更改</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>移动</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>删除所有批次</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>查看批次</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>编辑“%1”</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>重新打开</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>重新打开“%1”</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>删除批次“%1”</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>删除批次选项</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>删除批次“%1”及动物</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>将动物移到新批次...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>将动物移到已有批次...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>修改用药设置...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>新建</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>修改</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>高级称重横梁/传感器设置</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>使用测试砝码进行量程校准</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>日志设置界面</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>出厂校准设置界面</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>切换动物</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>更改“%1”</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>要显示的信息...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>向批次添加动物</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>从批次中删除该动物</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>添加耳标</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>将此记录移到另一批次...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>将该动物移到另一批次...</translation>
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
            <translation>分度值选择框</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>量程输入框</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>确认空载按钮</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>编辑测试砝码</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>量程校准按钮</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>实时测试重量复选框</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>所有批次一步删除，断电时要么全部保留，要么全部删除。完成之前设备不会响应。</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>批次未删除：%1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>动物终生：自定义字段，描述：%1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>动物终生：自定义字段</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>动物完整历史：表格，所选列：%1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>动物摘要：编辑备注</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>动物终生：编辑 VID</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>动物摘要：编辑 VID</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>动物完整历史：编辑 VID</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>动物终生：编辑 EID</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>动物摘要：编辑 EID</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>动物完整历史：编辑 EID</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>正在删除...请稍候。</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>动物或批次数量很大时，可能需要长达一分钟。</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>无法启动数据库修复，请重试。</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>动物数量很大时，可能需要长达一分钟。</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>列左移</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>列右移</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>正在排序...请稍候。</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>正在更新...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>记录很多时，这可能需要一些时间。</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>动物终生：编辑自定义 ID</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>动物摘要：编辑自定义 ID</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>动物完整历史：编辑自定义 ID</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>打开菜单对该列排序</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>新值：</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>更改字段值</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>请输入有效的日期！</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>请输入有效的时间！</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>请输入一个值！</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>确定吗？</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>此操作将应用于当前批次中的所有动物。确定要继续吗？</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>预设列表</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>预设：名称</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>预设：描述</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>选择要采集的新信息：批次选择</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>编辑起始日期</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>编辑结束日期</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>正在关闭 Wi-Fi，请稍候。</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi 发送数据</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi 设置</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>正在启动 Wi-Fi，请稍候。</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>数据库已损坏。

按任意键重新启动并恢复出厂设置。</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>计量认证校准计数器。</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>计量认证配置计数器。</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>全部动物：表格，列：%1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>批次摘要：批次选择</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>批次统计，列：%1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>蓝牙设置：启用</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>蓝牙设备，列：%1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>新字段，第 1 页：名称</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>新字段，第 1 页：描述</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>新字段，第 2 页：体重</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>新字段，第 2 页：动物</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>新字段，第 2 页：历史</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>新字段，第 3 页：数字</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>新字段，第 3 页：日期</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>新字段，第 3 页：ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>新字段，第 3 页：常规</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>新字段，第 3 页：值列表</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>新字段，第 3 页：值列表表格</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>创建新批次：批次名称</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>创建新批次：批次备注</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>要显示的字段表</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>启用分群时不能启用批次动物</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>基本分群规则，低区间界限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>基本分群规则，低区间方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>基本分群规则，低区间栏号</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>基本分群规则，高区间下限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>基本分群规则，高区间方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>基本分群规则，高区间栏号</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>基本分群规则，中区间下限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>基本分群规则，中区间上限</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>基本分群规则，中区间方向</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>基本分群规则，中区间栏号</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>分群向导：已启用分群</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>分群向导：在称重屏幕显示分群方向</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>分群向导：按体重</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>分群向导：按平均日增重</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>分群向导：其他单一条件</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>分群向导：多个高级条件</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>分群向导：将动物分成 n 路</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>分群向导：按栏分群</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>分群向导：按箭头分群</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>按 REC 键时放行动物</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>规则匹配时放行动物</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>无 ID 时记录体重</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>无 EID 超时值</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>分群向导：无 ID 时去往箭头</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>分群向导：无 ID 时去往栏</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>无 ID 时继续等待</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>正在全选...请稍候。</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>批次数量很大时，可能需要长达一分钟。</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>正在取消全选...请稍候。</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>目标体重：品种体重表</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>目标体重：年龄与百分比模型</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>编辑目标日期</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>自动递增的起始值已被使用。</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>编辑系统时间</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>上午/下午选择</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>编辑日期</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>编辑日期</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>日期格式</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>编辑系统时间</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>上午/下午选择</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>24 小时制</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>语言选择框</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>国家选择框</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>以公制显示</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>以英制显示</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>背光模式</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>无称重活动时自动关闭背光以延长电池续航。</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>声音模式</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>正在移动...请稍候。</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>动物数量较多时，可能需要长达一分钟。</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>用&lt;b&gt;确认&lt;/b&gt;键和方向键选择要将动物移入的批次。</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>%1 设备类型</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>选择通过此端口发送的信息。</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>ID 输入创建记录复选框</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>勾选后，同一动物可在同一批次中多次记录。</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>重复值覆盖</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>选择体重记录方式</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>截屏已保存</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>截屏失败</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>启动时的 USB 模式</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>选择主电池类型</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>全部批次：表格列：%1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>批次摘要：批次选择</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>批次统计：可用统计列：%1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>批次统计，列：%1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>更改以选择第一个分组列</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>更改以选择第二个分组列</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>更改以显示平均值或总计</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>总计</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>批次摘要：批次备注</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>输入用药的可选描述。</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>自动重复</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>根据动物活重计算</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>用药类型</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>剂量</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>用药单位</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>剂量增量</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>休药期</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>出口屠宰间隔期</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>要显示的用药表</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>用药名称</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>用药单位</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>启动时面向用户的 USB 模式</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>USB 条码扫描器输入</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>启用安全设置</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>用户角色</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>计量认证模式。</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>计量认证自动零点跟踪</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>开机置零</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>阻尼系统</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>称重时间</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>分度值选择</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>称重横梁类型</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>自动零点跟踪</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>反向称重</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>输入容器重量（净重 = 毛重 - 皮重）</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>WiFi 设备，列：%1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>正在关机</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>请稍候</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>在线帮助</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>如需在线帮助，请扫描二维码或访问：%1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>批次动物：批次选择</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>批次动物：动物，列：%1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 之前曾崩溃</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 之前曾崩溃。
如果再次发生，
请联系客户支持。

按任意键继续。</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 已崩溃</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>很抱歉，%1 已崩溃。
如果再次发生，
请联系客户支持。

按任意键继续。</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>电池电量低警告，
按返回键确认</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>电池电量低，请连接充电器。
正在关机...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>体重记录方式 – 手动</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>体重记录方式 – 母仔配对</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>体重记录方式 – 自动</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>批次未删除：%1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>解除配对</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>重新指定母畜</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>重新指定母畜</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>即将清除 %1:%2 的母畜</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>即将把 %1:%2 的母畜改为 %3:%4 的动物</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>%1:%2 的动物当前母畜为 %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>母畜</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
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
            <translation>取消 </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 终端</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>将信息保存到 U 盘</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>正在导出 %1</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>已检测到 U 盘，请勾选要保存的项目</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>数据库</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>备份全部动物和批次</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>批次文件</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>文件已保存到 U 盘</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>拔出 U 盘以关闭此窗口</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>已取消。拔出 U 盘以关闭此窗口。</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>U 盘已满，无法保存（全部）文件</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>U 盘已拔出</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>正在保存到 U 盘</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>总进度</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>数据库</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>睡眠模式</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>注销</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>注销当前用户</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>启用安全前请为主管账户设置密码</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>选择用户，然后输入账户密码</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>密码：</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>密码错误次数过多：请等待 %n 秒后重试</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>您输入的密码不正确</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>启用安全设置：</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>用户列表</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>角色：</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>未移动：批次“%1”的体重单位为 %2，目标批次为 %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>查看批次：</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>批次_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>动物已移至“%1” </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>移动动物失败</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>移自“%1”</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>移至：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>搜索内容</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>搜索：</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>搜索“%1”未匹配本批次中的任何项目。</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>找到 %1 项</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>摘要</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>批次动物</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>所有批次</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>批次 &gt; 全部批次</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>搜索：</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>搜索内容</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>搜索“%1”未匹配任何批次。</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>找到 %1 个批次</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>重量未更改：%1 %2 超出秤的量程，0 至 %3 %2。</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>用药</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>批次动物</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>本批次最近记录的动物表</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>批次 &gt; 批次动物</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>将动物移到另一批次</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>将动物移到新批次</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>将动物移到已有批次</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>删除所有批次</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>确定要删除全部 %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>个批次吗？</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>个批次吗？</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>提示：为防信息丢失，删除前请将批次备份到 U 盘或电脑。</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>是，我要删除所有批次。</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>删除批次</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>确定要删除批次 %1 吗？</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>是，我要删除 %1。</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>删除批次及动物</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>确定要删除批次 %1 及其动物吗？</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>重量单位未更改：%1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>新批次已开始</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>新批次已开始，并已加载预设“%1”</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>存储已满。
无法开始新批次。</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>批次“%1”已重新打开</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>开始批次</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>取消并返回当前批次“%1”</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>未选预设，使用当前批次的设置</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>已选择“%1”</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>创建新批次</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完成</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>如需要请输入备注</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>批次名称：</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>该批次的体重单位为 %1；请开始新批次</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>批次以 %1 称重：将重量单位设为 %1 即可重新打开</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>重量单位现为 %1，但无法开始新批次：批次“%2”的体重单位为 %3，不再记录</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>重量单位现为 %1：批次“%2”保留其 %3 体重，新记录进入批次“%4”</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>后代数</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>批次 &gt; 统计</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>统计 &gt; 配置</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>统计 &gt; 色带</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>统计 &gt; 拒收</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>统计 &gt; 批次</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>色带报告</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>拒收报告</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>批次报告</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>合计</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>全部批次动物</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>已处理</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>已拒收</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>总计</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>统计项：</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>已应用</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>分群 </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>未分群</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>分群停止</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>第 %1 栏</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>第 %1 栏（%2）</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>数量</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>总计</translation>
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
            <translation>批次 &gt; 摘要</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>体重</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>数量</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>关机</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>关机</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>完全关闭仪表</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>更多设置选项</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>下一页</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>第一页</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>加载或管理已保存的设置</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>要显示和记录的信息</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>自定义保存的信息和称重屏幕显示的内容</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>分群</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>配置分群模式和区间</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>用药</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>管理用药和剂量</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>称重设置</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>阻尼、称重横梁/传感器、分度值等</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>记录</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>手动和自动记录选项</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>蓝牙和串口线</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>常规设置</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>显示、音量、电源设置</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>启用用户认证和受限用户</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>服务</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>高级设置（需要密码）</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>第 %1 页，共 %2 页 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>设置</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>软件版本：</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 常规 &gt; 关于</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>分支：</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>构建日期：</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>SVN 最后修改日期：</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>型号：</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>序列号：</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>版权所有 (C) 本仪表制造商。保留所有权利。</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>计量认证：</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>记录损坏，模式未知</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>贸易规则：</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>未生效，传感器未量程校准</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>断开</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>忘记</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>忘记设备</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>配置...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>诊断...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>蓝牙搜索</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>配置...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>WiFi 扫描</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>输出端口</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>输入端口</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>正在初始化 WiFi...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>初始化 WiFi 出错。</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>正在将 WiFi </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>切换为热点</translation>
        </message>
        <message>
            <source>off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>切换为客户端</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>WiFi 设置失败。</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>网络名称无效</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>网络密钥无效</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>正在连接 %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>连接已取消</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>已连接到网络 %1</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>已断开网络</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>正在等待 IP 地址</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>已分配 IP 地址：%1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Wi-Fi 客户端模式结束：supplicant 已停止（%1）</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; 蓝牙</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; WiFi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; 蓝牙 &gt; 输入/输出</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; 蓝牙 &gt; 诊断</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; 串口线</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>蓝牙地址：</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>无名称（%1）</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>正在连接...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>可用</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>设备名称：</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>蓝牙地址：</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>已配对</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>自动连接</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>设备类别：</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>连接状态</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>已通过 BLE 连接</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>蓝牙：</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>自动连接（剩余 %1:%2）</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>设备</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>选择设备后按&lt;b&gt;确认&lt;/b&gt;键查看选项。</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>如遇蓝牙连接问题，请按住电源键直到出现关机界面，然后按“关机”软键重启仪表。蓝牙 PIN 为 %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>自动连接（剩余 %1）</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>自动连接：</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>连接到 %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>输入到</translation>
        </message>
        <message>
            <source>From</source>
            <translation>从</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>端口 1 – 需要选配串口转接线</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>端口 2 – 需要选配的双端口转接器</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>USB 传统串口</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>已连接设备：</translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[隐藏的 SSID]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>正在连接 Wi-Fi 网络</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>正在连接网络</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>已连接到 Wi-Fi 网络</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>密码无效</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>无法加入网络，按“完成”重试。</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>网络：</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>安全：</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>状态：</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Wi-Fi 网络密码</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>名称（SSID）</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>其他...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>手动连接到网络</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>已配置且在范围内</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>不在范围内</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>未配置</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>选择后按“确认”进行配置</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>可用的 Wi-Fi 网络</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>通用设备</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>蓝牙</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>串口线</translation>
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
            <translation>称重单</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>时间</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 文本和 %2 条码</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>单据</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>体重和数据</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>按动物</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>记录体重时</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>无 ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>新规则</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>移动规则</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>分群</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>条件</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>运算</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>重新计算分群</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>无法重新计算分群，未写入任何结果。</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>请稍候，正在重新计算分群方向
结果见“%1”列</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>无法为每条记录重新计算分群，“%1”列不完整。</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 分群</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>分群设置</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 分群设置 &gt; 编辑规则</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>分群到</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>标签</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>编辑标签</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>早于</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>低于</translation>
        </message>
        <message>
            <source>,</source>
            <translation>，</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>及之后</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>及以上，</translation>
        </message>
        <message>
            <source>until</source>
            <translation>直到</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>至</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>更改分群规则：</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>规则按从上到下的顺序判断。</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>更改其他分群设置</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>启用并逐步完成分群配置</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>逐步选项</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>分群摘要：</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>更改分群规则：</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>重新计算分群</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>已应用于当前批次</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>选择信息</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>选择条件</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>输入数值</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>所有条件满足时才分群</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>分群 </translation>
        </message>
        <message>
            <source> when</source>
            <translation> 当</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> 对任何动物</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>第 %1 栏</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>（%1）</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>已选择 %1 %2，但未配置</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>等于</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 为 %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>包含</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> 匹配所有动物</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>其他分群设置</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>如果</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>分群到</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>箭头</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>栏</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>分群已关闭。按下方按钮逐步配置分群。</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>多个条件</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>规则</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>平均日增重</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>按%2分成 %1 路。分群方向显示为%3。</translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>箭头</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>栏</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>等待按下记录键。</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>等待收到 ID。</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>等待 ID %1 秒。</translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>若未收到 ID，动物将分到 </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>若未收到 ID，动物将分到第 %1 栏</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;分群%1将显示在称重屏幕上。</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>箭头</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;按完成后，您可以修改分群界限或规则。</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>分群已关闭。&lt;br&gt;如需开启分群，请返回第 1 步。</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>平均日增重（ADG）</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>多个条件或规则</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID 可选，不等待 ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>需要 ID，等待收到 ID</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>需要 ID，最多等待</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>自动，重量稳定时：</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>自动，重量稳定且收到 ID 时：</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>等待收到 ID</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>最多等待</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>自动，当“%1”可用时：</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>自动，当一条规则匹配时：</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID 可选，仅在规则需要动物信息时等待</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>秒等待 ID，然后分到栏</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>秒等待 ID，然后分到</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>设置共六步。按“继续”进入下一步</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>分群：</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>在称重屏幕显示分群方向</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>动物分类依据：</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>体重</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>其他单一条件</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>多个高级条件</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>基于规则的分群</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>将动物分成</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>路</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>分群方向显示为：</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>栏</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>箭头（</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>已按记录键，以便输入其他信息</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>按完成确认</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>按“%1”分群，当</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>数据传输完成后按完成</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>在移动设备上使用 Pellucar Pro 应用从秤上传输信息</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>（空白）</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>（非空白）</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>（今天）</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>（小于）</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>（大于）</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>（等于）</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>（不等于）</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>（包含）</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;分群箭头将显示在称重屏幕上。</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;分群方向将显示在称重屏幕上。</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 出厂校准</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>丢失</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>正在零点校准</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>零点校准完成</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>正在进行第二点校准</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>第二点校准完成</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>校准正常</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>校准设置正常</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>校准失败</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>出厂校准：</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>零点校准</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>连接 0 mV/V：</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>量程校准</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>连接 2 mV/V：</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>未就绪</translation>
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
            <translation>名称</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>修改日期</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>要应用“%1”，需要开始新批次。</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>已加载预设“%1”</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>选择一个预设，然后按“使用”。</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 预设</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>新批次 &gt; 预设</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>角色</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>使用</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>另存新的</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>错误：“%1”未恢复</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>错误：请输入有效的预设名称</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>预设“%1”已保存</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>错误：无法保存预设“%1”</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>将当前设置保存为预设</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>保存新预设</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>保存 </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>设置自动备份</translation>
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
            <translation>重置</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>母畜 %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>母畜的 %1</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>正常</translation>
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
            <translation>设置 &gt; 修改 %1</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>胴体重设置</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>百分比：</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>编辑百分比</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>预测设置</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>目标体重：</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>编辑目标体重</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>目标日期：</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>错误：已存在名为“%1”的字段，请另选名称。</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>错误：请输入有效的字段名称。</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>常规</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>仅数字</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>值列表</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>日期</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>上次</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>无</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>前缀</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>后缀</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>字段名称：</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>“%1”是历史信息</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>“%1”通常不变，不记录历史</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>“%1”通常会变化，记录历史</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>“%1”是当前批次信息</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>字段类型：</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>必填：</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>显示大小：</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>值：</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>编辑字段名称</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>编辑描述</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>编辑数据类型</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>必填复选框</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>常规重复复选框</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>数字重复复选框</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>值列表表格</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>值列表重复复选框</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>编辑前缀</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>自动递增复选框</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>允许重复</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>日期重复复选框</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>选择称重屏幕上的视图。</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>重复：</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>基准值：</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>自动递增：</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>允许重复：</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>附加：</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>值：</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 常规</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 分钟</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 分钟</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 分钟</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 分钟</translation>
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
            <translation>大容量存储</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>以太网</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>传统串口</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>显示背光：</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>背光超时：</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>声音：</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>自动关机：</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 恢复出厂</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>警告：</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>是否恢复出厂设置？这将删除所有动物和称重数据以及所有预设。</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 要采集的信息</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>选择要采集的新信息</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>初始值</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 称重传感器</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>传感器代码：</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>量程：</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>秤台余量：</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>传感器分度：</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>灵敏度：</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>自动分度：</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>精细分度有效：</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>传感器测量：</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>分度数：</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>已量程校准：</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>已修改：</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>微伏/分度：</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/分度：</translation>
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
            <translation>请稍候...正在进行空载测量。</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>空载测量完成</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>请稍候...正在测量测试砝码。</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>测试砝码测量完成</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>错误 – 无法获得有效读数。</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>错误 – 测试砝码太小</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>错误 – 测试砝码使秤过载。</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>错误 – 传感器空载负偏移过大。</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>错误 – 传感器输出信号反接。</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>错误 – 秤台上没有测试载荷。</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>错误 – 需要先进行零点校准。</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>问题 – 测试砝码太小，无法精确校准（小于量程的 3%）。</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>注意 – 测试砝码小于量程的 1/3。</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>注意 – 测试砝码大于量程。</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>问题 – 分度数不能少于 2。</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>注意 – 无法记录超过 32767 分度的重量。</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>注意 – 无法记录超过 8192 分度的重量。</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>注意 – 分度数大于 5000。</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>问题 – 测得的秤台重量加量程在满载时会使仪表输入过载。（范围 -0.2 mV/V .. 3.7 mV/V）</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>问题 – 秤台余量加量程在满载时会使仪表输入过载。（范围 -0.2 mV/V .. 3.7 mV/V）</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>问题 – 另一单位下的量程在满载时会使仪表输入过载。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>注意 – 每分度微伏数小于 0.3，秤可能无法使用。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>注意 – 每分度微伏数小于 1.0，建议保持在 1 uV/d 以上。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>注意 – 精细分度下每分度微伏数可能小于 0.3，秤可能无法使用。</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>注意 – 精细分度下每分度微伏数可能小于 1.0，建议保持在 1 uV/d 以上。</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>错误 – 传感器表已满：量程校准未保存。</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>分度值 %1 已不再提供：分度值现为 %2。</translation>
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
            <translation>设置 &gt; 记录 &gt; 基本</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 记录 &gt; 高级</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>基本</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>高级</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 区域设置</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>时间：</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>日期：</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日期：</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>日期格式：</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>时间：</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>24 小时制：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>国家：</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>重量单位：</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>未充电</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>电池电压低</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>恒流</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>恒压</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>已充满</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC 过冷，暂停充电</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC 过热故障，暂停充电</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>未知</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>LCD 背光</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>LCD 测试</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 用药</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 修改用药</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 重命名用药</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 状态</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务登录</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 日志</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 高级设置</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 用户管理</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 修改用户</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 新用户</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>环境光：</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>亮度(%)：</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>USB 模式：</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>USB 状态：</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>电池类型：</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF：</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>输入登录密码</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>密码：</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>您输入的密码不正确</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> 字节</translation>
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
            <translation>电量：</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>电池电压：</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>电池电流：</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>SOC 温度：</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>充电器温度：</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>主板温度：</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>键盘温度：</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>电池充电状态：</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>外部电源：</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>背光 PWM (Hz)：</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>ADC 噪声：</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC 原始值：</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>数据库大小：</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>多点量程校准：</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>安全功能：</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>说明：
选择一个选项，然后按确认键。
再按一次确认键返回此屏幕。</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>循环 红=&gt;绿=&gt;蓝=&gt;黑=&gt;白</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>纯黑</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>纯白</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>循环间隔（毫秒）</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>时间（秒）</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>终端</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>称重传感器</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>未连接</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>已停止</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>正在回放</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>正在记录</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>存储已满</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>事件/错误日志</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>调试日志：</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>启用遥测：</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>称重 ADC 记录</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>记录状态：</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>总时间：</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>日志大小：</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>开始记录：</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>回放时间（秒）：</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>播放：</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>删除日志：</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>启用串口控制台：</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>禁用 EID 自动路由：</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>启用 Farlo 上传：</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>启用 LIC 上传：</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>启用自定义上传：</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>设置了计量认证模式时无法回放。</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 称重 &gt; 量程校准</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>传感器代码：</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. 选择分度值：</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. 输入量程（满量程）：</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>进行零点校准</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. 确认秤台空载，然后按按钮：</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. 输入要使用的测试砝码：</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>进行量程校准</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. 将测试砝码放上秤台，然后按按钮：</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>清除量程校准</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>实时测试重量（可选）：</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>传感器测量：</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>实时信息：</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;维生素;补充剂;疫苗;灌服药</translation>
        </message>
        <message>
            <source>head</source>
            <translation>头</translation>
        </message>
        <message>
            <source>per</source>
            <translation>每</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;个</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>添加可选描述</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>重复量：</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>计算：</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>剂量：</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>剂量增量：</translation>
        </message>
        <message>
            <source>days</source>
            <translation>天</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>休药期：</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>出口屠宰间隔期：</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>新建，或在下方选中一项用药后选择操作</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>共六步，按“继续”进入下一步</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>为新用药输入唯一名称</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>用于自动计算剂量</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>用于提醒动物是否处于休药期</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>重复</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>根据动物活重计算</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>按完成确认</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>为“%1”选择用药类型：</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>输入“%1”的剂量（可选）</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>输入“%1”的休药期（可选）</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>“%1”的默认录入选项（可选）</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>我要记录“%1”健康用药。</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>“%1”是一种%2，剂量为 %3 %4。</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>“%1”的剂量为 %2 %3。</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>该用药未输入休药期。</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>“%1”的休药期（WHP）为 %2 天，出口屠宰间隔期（ESI）为 %3 天。</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>“%1”的休药期（WHP）为 %2 天。</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>“%1”的出口屠宰间隔期（ESI）为 %2 天。</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>“%1”将自动添加到称重屏幕，您可在那里选择记录用量和批号。</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>用药名称为空，请输入名称</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>“%1”已存在，请输入其他名称</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>新建用药</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 要记录和显示的信息</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>显示</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>名称</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>描述</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>新建，或在下方选中一项后选择操作</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>立即记录 ID</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>允许批次中重复</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>允许重复记录覆盖已有信息</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>我在记录</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>分群已开启。记录和分群选项见 设置 &gt; 分群设置</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>记录模式：</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>自动，重量稳定时：</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID 可选，最多等待</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>秒等待 ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>手动，按记录键时</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID 可选，不等待 ID</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>需要 ID，等待收到 ID</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>母仔配对 – 手动输入母畜和后代信息</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>必须有 ID，等待 ID</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>活重</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>毛</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>鹿茸</translation>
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
            <translation>固定称重时间</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>动态（香蕉）</translation>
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
            <translation>关</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>按净重</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>按毛重</translation>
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
            <translation>阻尼：</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>称重时间：</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>分度值：</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>称重横梁类型：</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>开机置零：</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>自动零点跟踪：</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>反向称重：</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>设置皮重：</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>添加行</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>完成</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>查看历史：</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>选择要查看历史的批次字段</translation>
        </message>
        <message>
            <source>From</source>
            <translation>从</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>选择历史搜索类型</translation>
        </message>
        <message>
            <source>between</source>
            <translation>介于</translation>
        </message>
        <message>
            <source>and</source>
            <translation>和</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>“%1”将显示哪种历史视图？</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>动物最近一次“%1”记录</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>来自所选批次</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>日期范围内的最新记录</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>动物字段 </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>称重字段 </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>输入名称</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>添加可选描述</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>警告！已达到允许的自定义字段上限。
请按取消，然后删除一些未使用的字段。</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>请输入名称</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>名称为空，请输入名称</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>“%1”已存在，请输入其他名称</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>我要为每头动物记录并查看“%1”</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>我要记录“%1”并为每头动物保留历史。&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>我要将“%1”记录为动物 ID。&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>我要将“%1”记录为动物终生信息。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>，基于“%1”</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>，来自最新记录。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>，来自批次“%1”。&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>，来自 %1 至 %2 之间的最新记录。&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>数字</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>任意文本或文本与数字混合</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>从列表中选择</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>“%1”将是%2。&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>“%1”将自动添加到称重屏幕。</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>“%1”已存在，未创建字段。</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>已达到允许的自定义字段上限，未创建字段。</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>无法创建字段。</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>共四步，按“继续”进入下一步</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>为新信息输入名称</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>是，为每头动物保留历史</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>否，这是动物终生信息</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>以往批次信息的历史视图</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>数字</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>动物 ID 耳标（动物本身的，不是父畜、母畜或后代的）</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>任意文本或文本与数字混合</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>从列表中选择</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>按完成确认</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>“%1”通常会变化吗？</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>“%1”会一直是？</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 高级</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 称重</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 高级设置 &gt; Vuda4 高级</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>量程校准</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>新建</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>修改</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>显示</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 服务信息 &gt; 计量认证设置</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>校准次数：</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>配置次数：</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>警告：</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>这将增加计量认证检查的配置事件计数。</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>是否继续？</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>这将增加计量认证检查的校准事件计数。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>无法保存计量认证设置。</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>载荷超出开机置零范围。</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>载荷过大，无法置零。</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>不能超出 2% 置零范围置零。</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>计量认证记录已损坏：在重新设置之前，计量认证模式未知。</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>计量认证：</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>自动零点跟踪：</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>开机置零：</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>高分辨率模式：</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>称重设置已保留：贸易模式</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>设置计量模式时无法恢复出厂设置：校准保持不变。</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>设置计量模式时无法进入演示模式：记录保持不变。</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>设置计量模式时无法再次打开首次设置。</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>贸易规则未生效：称重传感器未进行量程校准。请在贸易使用前校准。</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>关机</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>完全关闭仪表。</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>提示：请先拔下外部电源，否则仪表会重新启动。</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>是，我要关机。</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 批次有效期</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 剂量</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 批号</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 WHP 日期</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 ESI 日期</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>新用药 %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>无法保存用药“%1”。</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>请为用药“%1”输入新名称。已有的施用记录也会随之更改</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>输入新的用药名称</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>用药必须有名称。</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>警告：重命名“%1”将影响已施用“%1”的 %2 次记录。</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>用药“%1”已存在，请使用其他名称。</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>无法删除用药“%1”。</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>删除“%1”</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>确定要从秤上删除“%1”吗？</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>是，我要删除“%1”。</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>移除已施用的用药</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>无法移除“%1”的施用记录。</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>从动物移除“%1”</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>从“%2”移除“%1”</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>确定要移除批次“%3”当前行上“%1”的施用记录吗？</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>确定要移除批次“%3”中“%2”的“%1”施用记录吗？</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>是，我要从当前行移除“%1”的施用记录。</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>是，我要从“%2”移除“%1”的施用记录。</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>正在检查更新...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>USB 设备已连接</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>在电脑上运行 Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt;</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>您可以用电脑上的 Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; 应用在秤与电脑之间传输信息。</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>PC 占用 USB 磁盘期间，数据库在该磁盘上</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>未采用 USB 磁盘中的数据库：PC 占用磁盘期间，本秤的数据库已更改</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>未采用 USB 磁盘中的数据库：它会添加、更改或删除本计量认证秤的体重记录</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 设置</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>通过 Web API 写入的文档因断电而中断：%1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>动物列表已满</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>未记录：%1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>无称重传感器</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>无重量</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>未就绪</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>无动物编号</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>已记录</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>正在切换屏幕</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>按键后动物已更换</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>无分群方向</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>正在分群</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>取消母畜</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>暂停称重</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>继续称重</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>重新称重</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>设为母畜</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>休药期至 %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>天</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>动物</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>批次</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>未连接称重横梁</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>传感器代码错误</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>过载</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>欠载</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>正在置零</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>正在去皮</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>称重已暂停</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>重量稳定</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>请上秤</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>重量稳定 – 请按记录</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>正在等待：</translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>重量不稳定</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>重量已记录</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>已更新 %1=“%2”的重量</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>已记录 %1=“%2”的重量</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>过载（按 ? 获取帮助）</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>净重</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>欠载（按 ? 获取帮助）</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>批号</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>有效期</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>出厂校准丢失</translation>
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
            <translation>ID/超时</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>分群已关闭</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>分群等待：%1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>分群</translation>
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
            <translation>记录 %1 含有在计量认证秤上记录的体重 %2：不能更改或删除</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>动物 %1 的新记录包含重量 %2：经检定的秤只记录其自身称重传感器称得的重量</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>称重传感器未称得的重量 %1 不写入记录 %2：经检定的秤只记录其自身称重传感器称得的重量</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Wi-Fi 发送数据</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>设置 &gt; 连接 &gt; WiFi &gt; 配置 Wi-Fi 网络</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>用户名或密码不正确</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Pellucar Livestock 迁移</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock 已迁移到新平台。因此旧的
Pellucar Livestock (Farlo) 账户已停用。如需在
新平台上创建账户并迁移数据，请从应用商店
下载移动应用“Pellucar Pro”。</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>服务详情</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>请输入您的账户信息：&lt;br&gt;
如果没有账户，请访问：&lt;b&gt;%1&lt;/b&gt;，或使用 Pellucar Pro 应用创建账户。</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>认证 URL</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>用户认证 URL</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>上传 URL</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>服务 URL</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>认证 URL：</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>上传 URL：</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>农场名称</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>农场名称：</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>账户名称</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>批次文件</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>农场名称：</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>正在上传批次</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>正在完成上传...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>这可能需要一点时间，请耐心等待。</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>正在将 %1 个批次传输到 %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>正在将 %1 个批次传输到 %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>正在上传“%1”</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>%1 上传完成</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>正在验证账户</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>正在打开 Wi-Fi...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>电子邮件地址</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>%1 密码</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>您的账户名</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>您的账户密码</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>您的</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>选择要发送到 %1 账户“%2”的批次文件</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>选择要发送到 %1 账户的批次文件</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>正在扫描 Wi-Fi 网络...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>正在尝试连接 %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>已连接到“%1”</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>已断开“%1”</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>无法连接已配置的网络，请移到信号范围内或检查设置</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>无法连接到 %1，因为已连接的 Wi-Fi 没有互联网。请尝试其他 Wi-Fi 网络。</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>正在验证 %1 账户信息</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>账户已验证</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>账户无效</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>发送到 %1</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>上传摘要</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi 设置</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>取消全选</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
账户</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>批次</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>未选择要上传的批次</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>已上传 %1 个批次</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>已上传 %1 个批次到“%2”</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 个批次部分上传</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 个批次上传失败</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>勾选要重试的批次</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>批次</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>原因</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>正在启动</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>状态：%1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>WiFi SSID：</translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>已连接到 %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>Wi-Fi SSID：</translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>连接智能手机</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>使用 Pellucar Pro 应用传输信息</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>发送到 Pellucar Livestock</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>通过 Wi-Fi 将批次上传到 Pellucar Livestock</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>发送到 LIC</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>通过 Wi-Fi 将批次上传到 LIC</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>发送到自定义</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>通过 Wi-Fi 将批次上传到自定义服务器</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>取消并返回主页</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>正在更新第 %1 个批次（共 %2 个）</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>摘要</translation>
        </message>
        <message>
            <source>History</source>
            <translation>历史</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>终生</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>所有动物</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>无法保存设置</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>存储已满</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>数据库拒绝了更改</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>数据库拒绝了更改（%1）</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>存储空间即将用满：剩余 %1 MB</translation>
        </message>
    </context>
</TS>
