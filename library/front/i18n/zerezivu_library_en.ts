<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LibraryMessages</name>
    <message>
        <source>字体名称</source>
        <translation>The font name</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>The notes</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>保留文本</source>
        <translation>The reserved text</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>不能识别文件格式！ </source>
        <translation>Unrecognized file format! </translation>
    </message>
    <message>
        <source>不能覆盖库文件！ </source>
        <translation>Cannot overwrite the library file! </translation>
    </message>
    <message>
        <source>请选择其它文件名！</source>
        <translation>Please choose another file name!</translation>
    </message>
    <message>
        <source>不能导入相同的库文件</source>
        <translation>Cannot import the library file into itself</translation>
    </message>
    <message>
        <source>不能读取文件！ </source>
        <translation>Cannot read the file! </translation>
    </message>
    <message>
        <source>不能写入文件！ </source>
        <translation>Cannot write the file! </translation>
    </message>
    <message>
        <source>太长，不能写入文件！</source>
        <translation> is too long to write to the file!</translation>
    </message>
    <message>
        <source>每段文本最多 %1 字节。</source>
        <translation>Each text holds at most %1 bytes.</translation>
    </message>
    <message>
        <source>不是普通文件，不能读写！ </source>
        <translation>Not a regular file, cannot read or write it! </translation>
    </message>
    <message>
        <source>库文件正被其它程序使用！ </source>
        <translation>The library file is in use by another program! </translation>
    </message>
    <message>
        <source>请稍后再试。</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source> 不存在 </source>
        <translation> does not exist </translation>
    </message>
    <message>
        <source>是否创建？</source>
        <translation>Create it?</translation>
    </message>
    <message>
        <source>创建？</source>
        <translation>Create?</translation>
    </message>
    <message>
        <source>描述不能为空！</source>
        <translation>The description must not be empty!</translation>
    </message>
</context>
</TS>
