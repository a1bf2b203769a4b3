<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HelpContent</name>
    <message>
        <source>&lt;p&gt;同一控件一次订购多份时，逐份按下表计价：每一份按它所在的数量段的价格计算。&lt;/p&gt;</source>
        <translation>&lt;p&gt;When several copies of one component are ordered at once, each copy is priced by the table below: at the price of the band it falls in.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>同一控件</source>
        <translation>Same component</translation>
    </message>
    <message>
        <source>每份价格</source>
        <translation>Price per copy</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1按套计价：第一套 %2 元，其后每套 %3 元；超过 %4 套请与我们联系。&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 is priced per set: %2 yuan for the first set, %3 yuan for each further set; for more than %4 sets, please contact us.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Products</name>
    <message>
        <source>Zerezivu 里程表控件</source>
        <translation>Zerezivu Odometer</translation>
    </message>
    <message>
        <source>数字轮里程表，可跳变或滚动到新值</source>
        <translation>Digit wheels that jump or roll</translation>
    </message>
    <message>
        <source>Lumidex LED 数码管控件</source>
        <translation>Lumidex LED Display</translation>
    </message>
    <message>
        <source>七段与十四段 LED 数码显示</source>
        <translation>Seven- and fourteen-segment LED digits</translation>
    </message>
    <message>
        <source>Glisso 滑块控件</source>
        <translation>Glisso Slider</translation>
    </message>
    <message>
        <source>水平或垂直滑块，带刻度与数值提示</source>
        <translation>Slider with ticks and value tips</translation>
    </message>
    <message>
        <source>Aurelon 指针仪表控件</source>
        <translation>Aurelon Needle Gauge</translation>
    </message>
    <message>
        <source>圆形或扇形刻度盘，指针平滑摆动</source>
        <translation>Dial with a smoothly swinging needle</translation>
    </message>
    <message>
        <source>Horado 模拟时钟控件</source>
        <translation>Horado Analog Clock</translation>
    </message>
    <message>
        <source>表盘时钟，可设时区与闹钟</source>
        <translation>Dial clock with time zones and alarms</translation>
    </message>
    <message>
        <source>Sonaro 电平表控件</source>
        <translation>Sonaro Level Meter</translation>
    </message>
    <message>
        <source>立体声电平条，带峰值保持</source>
        <translation>Stereo level bars with peak hold</translation>
    </message>
    <message>
        <source>Chronix 数字时钟控件</source>
        <translation>Chronix Digital Clock</translation>
    </message>
    <message>
        <source>LED 风格的日期与时间显示</source>
        <translation>LED-style date and time display</translation>
    </message>
    <message>
        <source>Barrex 柱状仪表控件</source>
        <translation>Barrex Bar Gauge</translation>
    </message>
    <message>
        <source>分段柱状条，可设报警区间</source>
        <translation>Segmented bar with alarm ranges</translation>
    </message>
    <message>
        <source>Rotavo 旋钮控件</source>
        <translation>Rotavo Knob</translation>
    </message>
    <message>
        <source>可拖动旋转的调节旋钮</source>
        <translation>Adjusting knob turned by dragging</translation>
    </message>
    <message>
        <source>Scrivo 跑马灯控件</source>
        <translation>Scrivo Marquee</translation>
    </message>
    <message>
        <source>点阵字幕，文字循环滚动</source>
        <translation>Dot-matrix banner with scrolling text</translation>
    </message>
    <message>
        <source>Bussolo 罗盘控件</source>
        <translation>Bussolo Compass</translation>
    </message>
    <message>
        <source>方位罗盘与航向指示</source>
        <translation>Bearing compass and heading indicator</translation>
    </message>
    <message>
        <source>Termica 温度计控件</source>
        <translation>Termica Thermometer</translation>
    </message>
    <message>
        <source>液柱温度计，摄氏与华氏刻度</source>
        <translation>Thermometer in °C and °F</translation>
    </message>
    <message>
        <source>Clikka 拨动开关控件</source>
        <translation>Clikka Toggle Switch</translation>
    </message>
    <message>
        <source>拨动、跷板与按键式开关</source>
        <translation>Toggle, rocker and push switches</translation>
    </message>
    <message>
        <source>Fanalo 指示灯控件</source>
        <translation>Fanalo Indicator Lamp</translation>
    </message>
    <message>
        <source>圆形或方形状态灯，可闪烁</source>
        <translation>Status lamp that can blink</translation>
    </message>
    <message>
        <source>Tracemo 趋势图控件</source>
        <translation>Tracemo Trend Chart</translation>
    </message>
    <message>
        <source>实时滚动曲线，多通道记录</source>
        <translation>Live scrolling curves, multi-channel</translation>
    </message>
    <message>
        <source>全套 %1 个控件，含示例程序与帮助</source>
        <translation>All %1 components, with samples and help</translation>
    </message>
    <message>
        <source>Brantor Vell 控件大全</source>
        <translation>Brantor Vell Component Pack</translation>
    </message>
    <message>
        <source>第 %1 份起</source>
        <translation>Copy %1 on</translation>
    </message>
    <message>
        <source>第 %1 份</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>第 %1–%2 份</source>
        <translation>Copies %1–%2</translation>
    </message>
    <message>
        <source>全价</source>
        <translation>Full price</translation>
    </message>
    <message>
        <source>单价的 %1%</source>
        <translation>%1% of unit price</translation>
    </message>
    <message>
        <source>Brantor Vell 软件工作室</source>
        <translation>Brantor Vell Software Studio</translation>
    </message>
    <message>
        <source>地址：林门市港湾路 88 号 12 室</source>
        <translation>Address: Room 12, 88 Harbour Road, Linmen</translation>
    </message>
    <message>
        <source>电话：+1 555 0134    传真：+1 555 0135</source>
        <translation>Tel: +1 555 0134    Fax: +1 555 0135</translation>
    </message>
    <message>
        <source>电子邮件：support@brantorvell.example</source>
        <translation>E-mail: support@brantorvell.example</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>无法创建 Zerezivu 控件：%1
请先注册控件库，例如：zolregsvr build/lib/libZerezivu.so</source>
        <translation>Cannot create the Zerezivu control: %1
Register the control library first, for example: zolregsvr build/lib/libZerezivu.so</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>spinview::CatalogWindow</name>
    <message>
        <source>%1汇集了 Brantor Vell 软件工作室的 %2 种界面控件：仪表、数码显示、时钟、开关与图表。
每种控件都是进程内组件库，由宿主程序按类标识创建，通过属性、方法和事件使用。
本演示程序展示的就是其中的 Zerezivu 里程表控件。</source>
        <translation>%1 gathers the %2 user-interface components of Brantor Vell Software
Studio: gauges, digital displays, clocks, switches and charts. Each is an in-process
component library that a host creates by class identifier and uses through its
properties, methods and events. This demo shows one of them: the Zerezivu odometer.</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Web site: </translation>
    </message>
</context>
<context>
    <name>spinview::HelpViewer</name>
    <message>
        <source>Zerezivu 控件演示程序 帮助</source>
        <translation>Zerezivu Control Demo Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;找不到帮助文件：%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;请确认帮助文件与演示程序安装在一起，或重新安装演示程序。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Help file not found: %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make sure the help file is installed with the demo program, or install the demo program again.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>spinview::MainWindow</name>
    <message>
        <source>Brantor Vell Zerezivu 控件演示程序V3.0+</source>
        <translation>Brantor Vell Zerezivu Control Demo V3.0+</translation>
    </message>
    <message>
        <source>滚动分步：</source>
        <translation>Roll step:</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>订单(&amp;O)</source>
        <translation>&amp;Order</translation>
    </message>
    <message>
        <source>填写订单</source>
        <translation>Fill In Order</translation>
    </message>
    <message>
        <source>价格列表</source>
        <translation>Price List</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>联机帮助    F1</source>
        <translation>Online Help    F1</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Brantor Vell主页</source>
        <translation>Brantor Vell Home Page</translation>
    </message>
</context>
<context>
    <name>spinview::OrderWindow</name>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>公司：</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>电子邮件：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>传真：</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>网    址：</source>
        <translation>Web site:</translation>
    </message>
    <message>
        <source>Brantor Vell产品订单</source>
        <translation>Brantor Vell Product Order</translation>
    </message>
    <message>
        <source>下一页(&amp;N)</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>打印订单(&amp;P)</source>
        <translation>&amp;Print Order</translation>
    </message>
    <message>
        <source>Zerezivu 3.0 专业版</source>
        <translation>Zerezivu 3.0 Professional</translation>
    </message>
    <message>
        <source>介质：CD-ROM 光盘</source>
        <translation>Medium: CD-ROM</translation>
    </message>
    <message>
        <source>发送：EMS 特快专递</source>
        <translation>Delivery: EMS express</translation>
    </message>
    <message>
        <source>订单：</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>国家：</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>汇款方式：</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <source>银行电汇</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>现金、支票</source>
        <translation>Cash, cheque</translation>
    </message>
    <message>
        <source>汇款与联系方式</source>
        <translation>Payment and contact</translation>
    </message>
    <message>
        <source>银行电汇：</source>
        <translation>Bank transfer:</translation>
    </message>
    <message>
        <source>开户银行：林门市商业银行港湾支行</source>
        <translation>Bank: Linmen Commercial Bank, Harbour Branch</translation>
    </message>
    <message>
        <source>户&#x3000;&#x3000;名：%1</source>
        <translation>Account name: %1</translation>
    </message>
    <message>
        <source>账&#x3000;&#x3000;号：6222 0208 8866 0134</source>
        <translation>Account no.: 6222 0208 8866 0134</translation>
    </message>
    <message>
        <source>现金、支票：请寄往右列地址。</source>
        <translation>Cash, cheque: please send to the address at right.</translation>
    </message>
    <message>
        <source>联系方式：</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>主页：%1</source>
        <translation>Home page: %1</translation>
    </message>
    <message>
        <source>注意:</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>1. 请认真填写订单，尤其是电子邮件地址，我们将通过它与您联系。</source>
        <translation>1. Fill in the order carefully, above all your e-mail address: we contact you through it.</translation>
    </message>
    <message>
        <source>2. 填好后请将订单传真或用电子邮件发送给我们，号码与地址见上方联系方式。</source>
        <translation>2. Then fax or e-mail the order to us; the number and address are under Contact above.</translation>
    </message>
    <message>
        <source>3. 确认您的身份并收到货款后，我们将在 24 小时内以特快专递寄出产品。</source>
        <translation>3. Once we have confirmed who you are and received payment, we ship within 24 hours.</translation>
    </message>
    <message>
        <source>产                 品</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>描                    述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>金额(圆)</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>需要购买多套产品者，请与 %1 联系，我们将视数量另给折扣。</source>
        <translation>Several sets? Ask %1 for a volume discount.</translation>
    </message>
    <message>
        <source>费               用:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>总               计:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>上一页(&amp;N)</source>
        <translation>Pre&amp;vious Page</translation>
    </message>
    <message>
        <source>打印机错误，请检查打印机是否正确连接。</source>
        <translation>Printer error: check that the printer is connected properly.</translation>
    </message>
    <message>
        <source>错误!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>spinview::PriceListWindow</name>
    <message>
        <source>Brantor Vell 价格列表</source>
        <translation>Brantor Vell Price List</translation>
    </message>
    <message>
        <source>%1 价格列表</source>
        <translation>%1 Price List</translation>
    </message>
    <message>
        <source>单价均为每份开发授权的价格，以人民币元计。</source>
        <translation>Each unit price is for one developer licence, in yuan (CNY).</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>控件名称</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>单价（元）</source>
        <translation>Price (yuan)</translation>
    </message>
    <message>
        <source>同一控件</source>
        <translation>Same component</translation>
    </message>
    <message>
        <source>每份价格</source>
        <translation>Price per copy</translation>
    </message>
    <message>
        <source>批量优惠</source>
        <translation>Volume discounts</translation>
    </message>
    <message>
        <source>同一控件一次订购多份时，
逐份按下表计价：</source>
        <translation>Several copies of one component ordered
at once are priced copy by copy:</translation>
    </message>
    <message>
        <source>网址：%1</source>
        <translation>Web site: %1</translation>
    </message>
    <message>
        <source>* %1（全部 %2 种控件）按套计价：
   第一套 %3 元，其后每套 %4 元；超过 %5 套请与我们联系。</source>
        <translation>* %1 (all %2 components) is priced per set:
   %3 yuan for the first set, %4 yuan for each further set; for more than %5 sets, please contact us.</translation>
    </message>
</context>
</TS>
