<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>التطبيق قيد التشغيل</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>نسخة أخرى من Tavrin أو Nelvora أو Nelvora Teacher قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
يرجى إغلاق التطبيق والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Example Student</source>
        <translation>طالب نموذجي</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>قلم منقط</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>قلم تمييز</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>فرشاة صينية</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>فرشاة رسم</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>قلم ليزر</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>قلم سحري</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>قلم النسيج</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
</context>
</TS>
