<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutContent</name>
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
    <message>
        <source>欢迎访问我们的网站，了解更多控件与更新：</source>
        <translation>Visit our web site for more components and updates:</translation>
    </message>
    <message>
        <source>Zerezivu 控件 版本3.0</source>
        <translation>Zerezivu Control Version 3.0</translation>
    </message>
</context>
<context>
    <name>zerezivu::AboutDialog</name>
    <message>
        <source>关于 Zerezivu 控件</source>
        <translation>About the Zerezivu Control</translation>
    </message>
</context>
<context>
    <name>zerezivu::BackgroundPage</name>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>边框：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>1-突起</source>
        <translation>1-Raised</translation>
    </message>
    <message>
        <source>2-凹陷</source>
        <translation>2-Inset</translation>
    </message>
    <message>
        <source>外边框宽度：</source>
        <translation>Outer width:</translation>
    </message>
    <message>
        <source>外边框形式：</source>
        <translation>Outer style:</translation>
    </message>
    <message>
        <source>内边框宽度：</source>
        <translation>Inner width:</translation>
    </message>
    <message>
        <source>内边框形式：</source>
        <translation>Inner style:</translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>边框颜色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>边框亮色：</source>
        <translation>Light color:</translation>
    </message>
    <message>
        <source>边框暗色：</source>
        <translation>Shadow color:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
</context>
<context>
    <name>zerezivu::GeneralPage</name>
    <message>
        <source>数字单元：</source>
        <translation>Digit cells:</translation>
    </message>
    <message>
        <source>数目：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>0-矩形</source>
        <translation>0-Rect</translation>
    </message>
    <message>
        <source>1-椭圆</source>
        <translation>1-Oval</translation>
    </message>
    <message>
        <source>2-圆角矩形</source>
        <translation>2-Round</translation>
    </message>
    <message>
        <source>形状：</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>小数：</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>0-普通</source>
        <translation>0-Flat</translation>
    </message>
    <message>
        <source>1-突起</source>
        <translation>1-Relief</translation>
    </message>
    <message>
        <source>2-凹陷</source>
        <translation>2-Inset</translation>
    </message>
    <message>
        <source>风格：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>复位：</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>复位操作</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>滚轴：</source>
        <translation>Wheels:</translation>
    </message>
    <message>
        <source>0-自定义</source>
        <translation>0-User</translation>
    </message>
    <message>
        <source>1-黑</source>
        <translation>1-Black</translation>
    </message>
    <message>
        <source>2-蓝</source>
        <translation>2-Blue</translation>
    </message>
    <message>
        <source>3-红</source>
        <translation>3-Red</translation>
    </message>
    <message>
        <source>4-黄</source>
        <translation>4-Yellow</translation>
    </message>
    <message>
        <source>滚动分步：</source>
        <translation>Roll step:</translation>
    </message>
    <message>
        <source>数据变化延时：</source>
        <translation>Delayed value changes:</translation>
    </message>
    <message>
        <source>支持数据延时</source>
        <translation>Roll values</translation>
    </message>
    <message>
        <source>延时速度：</source>
        <translation>Delay rate:</translation>
    </message>
    <message>
        <source>延时分步：</source>
        <translation>Delay step:</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>zerezivu::LibraryPage</name>
    <message>
        <source>描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>库</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>警告！</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>是否确定修改此项？</source>
        <translation>Modify this entry?</translation>
    </message>
    <message>
        <source>修改？</source>
        <translation>Modify?</translation>
    </message>
    <message>
        <source>是否确定删除此项？</source>
        <translation>Delete this entry?</translation>
    </message>
    <message>
        <source>删除？</source>
        <translation>Delete?</translation>
    </message>
</context>
<context>
    <name>zerezivu::LiveEditPage</name>
    <message>
        <source>无法读取图片文件：%1</source>
        <translation>Cannot read the picture file: %1</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>错误号：%1</source>
        <translation>Error number: %1</translation>
    </message>
</context>
</TS>
