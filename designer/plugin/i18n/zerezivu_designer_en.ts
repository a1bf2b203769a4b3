<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ZerEzivuTaskMenu</name>
    <message>
        <source>编辑属性页...</source>
        <translation>Edit Property Pages...</translation>
    </message>
    <message>
        <source>关于控件...</source>
        <translation>About the Control...</translation>
    </message>
    <message>
        <source>在控件的属性页中编辑它的属性</source>
        <translation>Edit the control&apos;s properties in its own property pages</translation>
    </message>
    <message>
        <source>显示控件的关于对话框</source>
        <translation>Show the control&apos;s About box</translation>
    </message>
    <message>
        <source>编辑属性页</source>
        <translation>Edit Property Pages</translation>
    </message>
    <message>
        <source>表单文件只保存图片的路径，对话框中载入的图片没有保留。请在 Qt Designer 的属性编辑器中选择图片：%1。</source>
        <translation>A form file keeps only the paths of pictures, so the pictures loaded in the dialog were not kept. Choose them in Qt Designer&apos;s property editor: %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ZerEzivuWidgetPlugin</name>
    <message>
        <source>里程表数字轮</source>
        <translation>Odometer digit wheels</translation>
    </message>
    <message>
        <source>以滚动的数字轮显示数值及其小数位。</source>
        <translation>Shows a number and its decimals on rolling digit wheels.</translation>
    </message>
</context>
</TS>
