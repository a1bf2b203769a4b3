<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>zoldesigner::DesignerWindow</name>
    <message>
        <source>控件的事件和属性变化显示在这里。</source>
        <translation>The controls&apos; events and property changes are shown here.</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>放置里程表(&amp;P)</source>
        <translation>&amp;Place Odometer</translation>
    </message>
    <message>
        <source>属性(&amp;R)...</source>
        <translation>P&amp;roperties...</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>关于控件(&amp;B)...</source>
        <translation>A&amp;bout the Control...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>用“放置里程表”在窗体上放置控件，单击选择，Ctrl+单击多选，拖动移动，F4 打开属性。</source>
        <translation>Use &quot;Place Odometer&quot; to put a control on the form; click to select, Ctrl+click to select more, drag to move, F4 for properties.</translation>
    </message>
    <message>
        <source>已选择：%1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>请先选择一个控件。</source>
        <translation>Select a control first.</translation>
    </message>
    <message>
        <source>窗体上还没有控件。</source>
        <translation>The form has no controls yet.</translation>
    </message>
    <message>
        <source>打开窗体</source>
        <translation>Open Form</translation>
    </message>
    <message>
        <source>窗体文件 (*.zform *.json)</source>
        <translation>Form files (*.zform *.json)</translation>
    </message>
    <message>
        <source>保存窗体</source>
        <translation>Save Form</translation>
    </message>
    <message>
        <source>窗体已修改，是否保存？</source>
        <translation>The form has changed. Save it?</translation>
    </message>
    <message>
        <source>Zerezivu 窗体设计器</source>
        <translation>Zerezivu Form Designer</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1%2 - Zerezivu 窗体设计器</source>
        <translation>%1%2 - Zerezivu Form Designer</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
</context>
</TS>
