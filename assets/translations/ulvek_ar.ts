<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>تعذّر فتح صفحة المساعدة.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>لا يتم البحث عن التحديثات إلا عبر اتصال آمن (HTTPS): %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>يرجى البحث عن تحديث أولاً.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>لا يتم تنزيل التحديثات إلا عبر اتصال آمن (HTTPS): %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>حزمة التحديث من نوع ملف لا يمكن تثبيته: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>تعذّر حفظ التحديث في %1.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>رُفض التحديث: الحزمة المنزّلة لا تطابق المجموع الاختباري الذي يعطيه خادم التحديث.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>أعاد خادم التحديث توجيه التنزيل مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>لا يعطي خادم التحديث مجموعًا اختباريًا للإصدار %1، لذا لا يمكن تثبيته بأمان.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>تعذّر فك ضغط حزمة التحديث.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>لا تحتوي حزمة التحديث على برنامج تثبيت.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>خصائص الرسم الافتراضية لـ</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>اختر مجلد الإخراج</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>اختر مجلد LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>لا يوجد LibreOffice في المسار المحدد. يرجى اختيار مسار آخر.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>الصوت:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>سرعة النطق:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>الحفظ التلقائي للملف</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>الفاصل الزمني:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>مستويات التراجع</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>الخط الافتراضي:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>لون الخط:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>لون التعبئة الافتراضي</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>شفافية التعبئة الافتراضية</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>لون الحدود الافتراضي</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سماكة الحدود</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>الشاشة:</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>مقياس الواجهة</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>معامل تكبير السبورة:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>مسار LibreOffice:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>لغات التعرّف</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>نوع التقاط الشاشة</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>إطارات في الثانية</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>حجم المخزن المؤقت (ميغابايت)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>ذاكرة العميل المؤقتة (مللي ثانية)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>خيارات Ffmpeg</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>ملاحظة: حُصرت الإعدادات أعلاه في نطاقات مثلى. ومع ذلك قد يؤدي ضبطها على قيم متطرفة إلى سلوك غير متوقع لخادم ScreenShare. لا تغيّرها إلا إذا كنت تعرف تمامًا ما تفعل.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>بطيء جدًا</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>بطيء نوعًا ما</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>سريع نوعًا ما</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>سريع جدًا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>إظهار دائمًا</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>عدم الإظهار أبدًا</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>وضع النسخة الواحدة</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>تحجيم Smart Notebook</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>البدء في وضع سطح المكتب</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>البدء في وضع النافذة</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>وصف أزرار القائمة الحديثة</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>الوضع الكلاسيكي</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>التحديث التلقائي</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>إظهار الأشرطة الجانبية لوضع سطح المكتب الحديث</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>ألوان الأدوات – قائمة مسطّرة</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>إظهار مدخل المجموعات/البعيد في بنك الموارد</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>إظهار مداخل المجموعات / البعيد في بنك الموارد أو إخفاؤها</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>الخلفية الحالية كخلفية افتراضية</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>أداة التعبئة تملأ الأشكال</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>دعم الإيماءات</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>إخفاء نوافذ الأدوات الحديثة تلقائيًا</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>قلم صلب</translation>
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
        <source>Paintbrush</source>
        <translation>فرشاة رسم</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>فرشاة صينية</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>قلم ليزر</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>قلم سحري</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>قلم النسيج</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AutoSaver</name>
    <message>
        <source>Autosave
Please wait...</source>
        <translation>حفظ تلقائي
يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>تغيير الصفحة الحالية</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>تعذّر فتح %1: صيغته غير مدعومة.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>هذا الملف مشفّر. أدخل كلمة المرور:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>لم يُفتح %1: إنه محمي بكلمة مرور.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>تعذّر حفظ %1: صيغته غير مدعومة.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>خطأ في الحفظ: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>لم تُحمَّل الصورة</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>تعذّرت قراءة الصورة «%1» وأُزيلت من الصفحة.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>لم يتم تشغيل الوسائط</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>لا يمكن تشغيل الصوت والفيديو: تعذّر تحميل مكتبة الوسائط.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>المدخل «%1» له مسار مطلق.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>المدخل «%1» يشير إلى خارج المجلد الهدف.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>لا يحتوي الأرشيف على المدخل «%1».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>المدخل «%1» أكبر من أن يُقرأ في الذاكرة.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>تعذّرت قراءة الأرشيف.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>يحتوي الأرشيف على أكثر من %1 مدخل.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>المدخل %1 ليس له اسم صالح.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>المدخل «%1» بصيغة غير مدعومة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>المدخل «%1» رابط؛ لا تُستخرج الروابط.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>المدخل «%1» ليس له اسم صالح.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>سيتجاوز حجم الأرشيف بعد فك الضغط 4 غيبيبايت.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>سيُكتب المدخل «%1» عبر رابط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>تعذّرت كتابة الملف «%1».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>تُرك العنصر &quot;%1&quot;: فكّ المستند كل ما يُسمح لمستند واحد بفكّه.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>سيُفكّ الأرشيف إلى أكثر مما يُسمح به لمستند واحد.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>تُرك العنصر &quot;%1&quot;: فكّ المستند عدد الملفات الذي يُسمح به لمستند واحد.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>تعذّر فتح الأرشيف.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>تعذّرت قراءة الأرشيف.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>الأرشيف تالف أو غير مكتمل.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>الملف ليس أرشيف zip.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>يحتوي الأرشيف على أكثر من %1 مدخل.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>يحتاج المدخل «%1» إلى إصدار أحدث من zip لاستخراجه.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>المدخل «%1» مشفّر.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>المدخل «%1» تالف: أحجام ZIP64 الخاصة به مفقودة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>المدخل «%1» يدّعي حجمًا لا تتسع له بياناته.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>المدخل «%1» تالف: أحجامه غير متطابقة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>المدخل «%1» يستخدم طريقة ضغط غير مدعومة (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>المدخل «%1» تالف: لم يُعثر على ترويسته.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>المدخل «%1» تالف: ترويساته غير متطابقة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>المدخل «%1» تالف: حجمه غير مطابق.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>المدخل «%1» تالف: قيمة CRC-32 غير مطابقة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>المدخل «%1» تالف: تنتهي بياناته مبكرًا.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>تعذّرت كتابة المدخل «%1».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>تعذّر فك ضغط المدخل «%1».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>المدخل «%1» تالف: تعذّر فك ضغط بياناته.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>المدخل «%1» تالف: إنه أكبر من حجمه المسجّل.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>رُفض الأرشيف: ترويسات العنصر &quot;%1&quot; تذكر طرق ضغط مختلفة.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>رُفض الأرشيف: ترويسات العنصر &quot;%1&quot; تذكر أحجامًا مختلفة.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>رُفض الأرشيف: العنصران &quot;%1&quot; و&quot;%2&quot; يتشاركان بياناتهما المخزّنة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>العنصر &quot;%1&quot; تالف: ترويساته تذكر أسماء مختلفة.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>العنصر &quot;%1&quot; تالف: ترويساته تذكر أحجامًا مختلفة.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>تعذّر فتح «%1».</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>الأرشيف غير مفتوح للكتابة.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>لا يمكن أن يحتوي أرشيف zip على أكثر من %1 مدخل؛ لم تُضف «%2».</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>بلغ الأرشيف 4 غيبيبايت؛ لم تُضف «%1».</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>تعذّرت كتابة الأرشيف.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>«%1» أكبر مما يتسع له مدخل zip (4 غيبيبايت).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>دليل الأرشيف ممتلئ؛ لم تُضف «%1».</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>سيتجاوز الأرشيف 4 غيبيبايت؛ لم تُضف «%1».</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>تعذّرت قراءة بيانات الأرشيف.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>أحد المداخل أكبر مما يتسع له مدخل zip (4 غيبيبايت).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>تعذّرت كتابة دليل الأرشيف.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>رسالة الشاشة:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>صمت</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>شاشة سوداء</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>تعذّر حفظ الدفتر: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>تعذّرت قراءة ملف الملاحظات: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
</context>
<context>
    <name>BoardInBoardEdge</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>نسخ إلى المستند</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>مخطط في هذا المستند تالف ويُعرض بالقدر الذي أمكنت قراءته.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>إعدادات المخطط</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>إدخال بيانات المخطط</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>بيانات المخطط</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>دائري</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>فقاعات</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>مساحة</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>حدود المخطط الدائري</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>مخطط دائري مسطّح</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>اختر لونًا</translation>
    </message>
</context>
<context>
    <name>ClassFlowImitationRemoteResourceManager</name>
    <message>
        <source>ClassFlow</source>
        <translation>ClassFlow</translation>
    </message>
</context>
<context>
    <name>ClassFlowLoginDialog</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
</context>
<context>
    <name>ClassFlowRemoteResourceManager</name>
    <message>
        <source>ClassFlow</source>
        <translation>ClassFlow</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>خطأ في الخادم</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>إظهار محرر الخصائص</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>نسخ إلى المستند</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>عرض القلم</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>لون القلم</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>فك التجميع</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>إحضار إلى الأمام</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>إحضار إلى الأعلى</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>إرسال إلى الأسفل</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>محاذاة</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>توسيط عمودي</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>إعدادات التصويت</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>تحرير الارتباط التشعبي</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>نصف القطر</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>تعيين كخلفية</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>معكوس</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>حركة</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>التعرّف على خط اليد</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>التعرّف الضوئي على نص الصورة</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>تقطيع الصورة</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>هل تريد حذف هذه الصفحة؟</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>إزالة صفحة</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>فحص اللون</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>قائمة التطبيقات الخارجية</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>إعدادات النظام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>صفحة جديدة</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابقة</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>القائمة السياقية</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>القائمة العائمة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>شكل</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>شكل ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>بنك الموارد</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>بطاقة الخدش</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>تعبئة المنطقة</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>أدوات الرياضيات</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>تطبيقات خارجية</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>وضع سطح المكتب</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>حفظ صورة</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>طباعة الصفحة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>حفظ PPTX</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>العدسة</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>مسح الخلفية</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>المسطرة</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>مثلث 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>مثلث 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>المنقلة</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>منقلة هندسية</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>الفرجار</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>دالة</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>صيغة رياضية</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>نظام الإحداثيات</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>تغطية</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>شاشة سوداء</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>لقطة الشاشة</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>تسجيل الشاشة</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>بقعة الضوء</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>كاميرا المستندات</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>ستارة الشاشة</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقّت</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>إعادة عرض الصفحة</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>سبورة داخل سبورة</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>التعرف على النص</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>قلم رصاص</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>القلم السحري</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>من نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>قلم تمييز</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>فرشاة ناعمة</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>قلم الخط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>متوازي الأضلاع</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>شبه منحرف</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>مثلث قائم</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>مخمس</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>مسدس</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>تمييز الأشكال</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>مخروط ناقص</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>هرم ثلاثي</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>هرم رباعي</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>نصف كرة</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>زاوية زوجية</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغيرة</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>كبيرة</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>ممحاة بيضاوية</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>ممحاة الكائنات</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>مسح الصفحة</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>الكتابة اليدوية</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>إملاء</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>منطقة الخدش</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>فرشاة الخدش</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>وضع التطبيق</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>المنقلة 180/360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>كاميرا المستندات</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>لم يُضَف أي برنامج بعد. أضف برنامجًا من &quot;قائمة التطبيقات الخارجية&quot; في قائمة النظام.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>خط متصل</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>خط متقطع</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>خط منقط</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>خط شرطة ونقطة</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>خط شرطة ونقطتين</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>خطوط متوازية</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>خط متموج</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>قوس</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>قطعة مستقيمة</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>خط مطاطي</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>العناصر السابقة</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>العناصر التالية</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Application action</source>
        <translation>إجراء التطبيق</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>مستوى السجل: NoLog أو Default أو Verbose (أو 0، 1، 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>لا يكتب أي أسطر في السجل</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>فاصل تدريج المحور X:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>فاصل تدريج المحور Y:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>فاصل تدريج المحور Z:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>نظام الإحداثيات</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>نظام إحداثيات ثنائي الأبعاد</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>نظام إحداثيات ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>يرجى إدخال رقم صالح</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>لون خالص</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>قائمة التطبيقات الخارجية</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>قائمة التطبيقات الخارجية</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>مسار التطبيق الخارجي</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>اسم التطبيق الخارجي</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>مجلد العمل</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>فحص التطبيق</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>«%1» ليس برنامجًا يمكن تشغيله. يرجى اختيار ملف تنفيذي.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>سماكة الحدود</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>الملف %1 تالف: تعذّرت قراءة جزء منه فتم تجاهله. تم الاحتفاظ بكل ما يسبق الجزء التالف.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>الملف %1 تالف: تعذّرت قراءة جزء من الصفحة %2 فتم تجاهله. تم الاحتفاظ بكل ما يسبق الجزء التالف.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>الملف %1 تالف: تعذّرت قراءة أجزاء من الصفحات %2 فتم تجاهلها. تم الاحتفاظ بكل ما يسبق الأجزاء التالفة.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>الملف «%1» ليس صورة يمكن عرضها.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>الصورة «%1» كبيرة جدًا بحيث لا يمكن عرضها: أبعادها %2 x %3 بكسل، ويمكن عرض %4 بكسل على الأكثر.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>فحص اللون</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>نقاط الخطوط بعد %L1 في خط واحد أو %L2 في الصفحة</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>خلايا الجداول بعد %L1 في مربع نص واحد أو %L2 في الصفحة</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>الوسائط بعد %L1 ميغابايت مفكوكة</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>الحزم المتداخلة بعد أول %L1</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>يحتوي %1 على أكثر مما يسمح به درس واحد: تُركت %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>ملفات الوسائط بعد أول %L1</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>الكائنات بعد أول %L1 في الصفحة، أو %L2 عند فتح الملف، أو %L3 إجمالًا</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>النص بعد %L1 حرفًا في مربع نص واحد، أو %L2 في الصفحة، أو %L3 في الملف</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>النص بعد %L1 سطرًا في مربع نص واحد، أو %L2 في الملف</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>الصور بعد %L1 ميغابكسل معروضة في آن واحد، أو %L2 ميغابكسل مقروءة، أو %L3 ميغابايت محفوظة، أو الكبيرة جدًا بحيث يتعذّر عرضها بحجم أصغر</translation>
    </message>
</context>
<context>
    <name>DropBoxRemoteResourceManager</name>
    <message>
        <source>DropBox</source>
        <translation>DropBox</translation>
    </message>
    <message>
        <source>DropBox authorization is required.</source>
        <translation>يلزم تفويض DropBox.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>تفويض التطبيق؟</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>هل سمح حساب DropBox بالتطبيق؟</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>EditHyperLink</name>
    <message>
        <source>Hyperlink</source>
        <translation>ارتباط تشعبي</translation>
    </message>
    <message>
        <source>All formats (*.*)</source>
        <translation>كل الصيغ (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>اسم هذا الموقع:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>المواقع الهدف:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>متحرك</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>اختر ملفًا:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>أدخل عنوان الموقع:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>أدخل النص:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>أدخل رقم الصفحة:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>اختر ملفًا صوتيًا:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>نقطة النهاية</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>عنوان ويب</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>صفحة من المستند</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>ملف صوتي</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>موضع على اللوح</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>قائمة التحرير</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>تحرير الارتباط التشعبي</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>معكوس</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>تعيين كخلفية</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>حركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>استنساخ لا نهائي</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>نسخ إلى المستند</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>فك التجميع</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>إضافة إلى بنك الموارد</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>نصف القطر</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>إرسال إلى الأسفل</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>إحضار إلى الأمام</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>إحضار إلى الأعلى</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>التعرّف على خط اليد</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>إظهار محرر الخصائص</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>التعرّف الضوئي على نص الصورة</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>تقطيع الصورة</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>تعذّر تشغيل البرنامج «%1».</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------الأماكن-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---آخر 15 مفضّلة---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
</context>
<context>
    <name>FileLoadProgress</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>جارٍ التحميل... يرجى الانتظار</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>مسار الملف</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>عناصر One Touch</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>تعذّر رسم هذه الصيغة: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>y = sin(x)</source>
        <translation>y = sin(x)</translation>
    </message>
    <message>
        <source>y = cos(x)</source>
        <translation>y = cos(x)</translation>
    </message>
    <message>
        <source>y = tan(x)</source>
        <translation>y = tan(x)</translation>
    </message>
    <message>
        <source>y = cot(x)</source>
        <translation>y = cot(x)</translation>
    </message>
    <message>
        <source>y = sec(x)</source>
        <translation>y = sec(x)</translation>
    </message>
    <message>
        <source>y = csc(x)</source>
        <translation>y = csc(x)</translation>
    </message>
    <message>
        <source>y = arcsin(x)</source>
        <translation>y = arcsin(x)</translation>
    </message>
    <message>
        <source>y = arccos(x)</source>
        <translation>y = arccos(x)</translation>
    </message>
    <message>
        <source>y = arctan(x)</source>
        <translation>y = arctan(x)</translation>
    </message>
    <message>
        <source>y = arccot(x)</source>
        <translation>y = arccot(x)</translation>
    </message>
</context>
<context>
    <name>FormulaKitLoader</name>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is missing. Please install the program again.</source>
        <translation>لا يمكن رسم منحنيات الدوال: الملف %1 مفقود. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>لا يمكن رسم منحنيات الدوال: الملف %1 تالف أو لا ينتمي إلى هذا الإصدار. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>التعرّف على الصيغ الرياضية</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>اكتب الصيغة أعلاه أو اطبعها: x^2+1، (a+b)/2، sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>FullScreenWidget</name>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
</context>
<context>
    <name>FunctionPlot</name>
    <message>
        <source>Function Plot</source>
        <translation>رسم الدالة</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>تعذّر رسم هذه الصيغة: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>أدخل صيغة</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>إدراج الرسم في الصفحة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
</context>
<context>
    <name>GoogleDriveAuthWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>رمز التفويض</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>التفويض</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>أدخل رمز التفويض الذي تلقيته.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>افتح المتصفح للسماح للتطبيق باستخدام Google Drive الخاص بك.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>تعذّر الوصول إلى Google Drive</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
</context>
<context>
    <name>IOPages</name>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>تعذّر فتح الملف %1 للقراءة</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>أُوقف فتح %1.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>تعذّر تحميل الملف %1</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>خطأ في الحفظ: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>لا توجد مساحة كافية لـ %1 على القرص الذي يحتوي على %2.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>الملف %1 للقراءة فقط.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>لم يتم استيراد المستند: bubblewrap (bwrap)، الذي يبقي المحوّل بعيدًا عن ملفاتك، غير مثبّت.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>لم يتم استيراد المستند: لا يستطيع bubblewrap (bwrap)، الذي يبقي المحوّل بعيدًا عن ملفاتك، تشغيل بيئة معزولة على هذا النظام (ربما تكون مساحات أسماء المستخدمين معطّلة).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> تعذّر العثور على أداة pdfinfo. تحقق من التثبيت.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> تعذّر العثور على أداة pdftopng. تحقق من التثبيت.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>مسار المستند فارغ (خطأ داخلي).</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>تعذّر العثور على المستند: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>تعذّر العثور على موقع LibreOffice. يرجى تحديد الموقع في الإعدادات والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>يرجى إغلاق LibreOffice والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>جارٍ فحص صفحات مستند Office... يرجى الانتظار</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>جارٍ استيراد مستند Office... يرجى الانتظار</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>جارٍ تحضير مستند Office... يرجى الانتظار</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>خطأ في فتح ملف PDF. أداة pdfinfo لا تدعم أحرف Unicode. في هذه الحالة أعد تسمية الملف.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>خطأ في فتح ملف الإخراج.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>خطأ متعلق بأذونات PDF.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>خطأ في Pdf info. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>خطأ أثناء الاستيراد. تعذّر استيراد مستند Office... أغلق هذه النافذة وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>خطأ أثناء الاستيراد. تعذّر استيراد مستند Office... أغلق هذه النافذة وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>خطأ في LibreOffice!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>خطأ في PDF Info!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>خطأ في استيراد مستند Office!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>لم يتم تحويل المستند: تعذرت كتابة الإعدادات التي تمنع تحميل روابطه إلى ملفات وعناوين أخرى.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>لم يُستورد %1: صفحته الأولى وحدها تشغل من مساحة القرص أكثر مما يحق للدرس.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>تُركت صفحات %1 بعد الصفحة %2: كانت ستشغل من مساحة القرص أكثر مما يحق للدرس.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>لم يُستورد %1: القرص ممتلئ تقريبًا.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>تُركت صفحات %1 بعد الصفحة %2: القرص ممتلئ تقريبًا.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>خطأ: نوع مهمة غير معروف</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>التعرّف الضوئي على نص الصورة</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>كتلة</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>فقرة</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>سطر نص</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>كلمة</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>رمز</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>ثنائي معكوس</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>اقتطاع</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>عتبة إلى الصفر</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>عتبة إلى الصفر معكوسة</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>تكيّفي</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>تعذّرت قراءة هذه الصورة: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>انتظر حتى تنتهي العملية في الخلفية</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>حدّد منطقة الصورة للتعرّف عليها.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>التعرّف على النص</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>تعذّر التعرّف على جزء من الصورة.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>تحليل الصورة</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>التعرّف الضوئي على نص الصورة – تحويل الصورة إلى نص</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>تعديل المنطقة المعلّمة</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>تعليم منطقة نص</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>تعليم منطقة صورة</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>حذف المنطقة المعلّمة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>نوع العتبة</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>التراجع عن التغييرات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>قبول التغييرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>حجم النافذة</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>نتيجة التعرّف (مرّر المؤشر للتمييز)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>إيقاف التعرّف على النص</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>إدراج النص المكتشف كمجموعة مع الحفاظ على التخطيط</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>إدراج في المستند</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>إدراج النص المكتشف في المستند</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>حالة اللغات</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>اسم اللغة</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّتة</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>قائمة اللغات المتاحة للتنزيل</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>تحديث اللغات المتاحة</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>ملاءمة الصورة المحمّلة</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>ملاءمة الارتفاع</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>نوع التحليل</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>التعرّف تلقائيًا على مستطيلات النص.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>التعرّف الضوئي على الصورة</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>بدء التعرّف على النص</translation>
    </message>
</context>
<context>
    <name>ImagePreview</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>تحميل صورة</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>مسار الصورة فارغ.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader: ملف SVG المحمّل غير صالح %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader: خطأ في تحميل SVG: %1، الصورة فارغة</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader: خطأ في قراءة ملف الصورة %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>دقة الاستيراد</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>نقطة/بوصة</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>نطاق الصفحات المستوردة:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>استخدام تنعيم الخط</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>إعدادات الاستيراد</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>125</source>
        <translation>125</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>225</source>
        <translation>225</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>275</source>
        <translation>275</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>Incorrect import page range.</source>
        <translation>نطاق صفحات الاستيراد غير صحيح.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>لا توجد مساحة كافية. هذا تقدير غير دقيق. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>قد يستغرق الاستيراد وقتًا طويلاً. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>جارٍ استيراد الصفحة %1 من %2... يرجى الانتظار</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>الخط قصير جدًا – %1، الحد الأدنى 20 بكسل</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>تعذّر العثور على قاعدة المخطط</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>ارسم عمود المخطط بعيدًا قليلًا عن الأعمدة الأخرى</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>تُقبل الخطوط الرأسية أو الأفقية فقط</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>تعذّر العثور على قاعدة المخطط للوصف</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>خط قاعدة المخطط قصير جدًا</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>يجب أن تكون خطوط قاعدة المخطط أفقية أو رأسية فقط</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>أكمل قاعدة المخطط بخط أفقي أو رأسي</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>تعذّر التعرّف على مخطط خطي بأكثر من حافة واحدة</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>تعذّر العثور على قاعدة المخطط للوصف</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>ارسم القاعدة أولاً</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>تعذّر العثور على كائن للربط</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>الاتصال موجود مسبقًا</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>لا يمكن أن يكون للعقدة إلا أصل واحد</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>تعذّر العثور على كائن للوصف</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>تعذّرت قراءة عناوين الخريطة الذهنية.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>لا يمكن إنشاء خريطة ذهنية دون كائن جذر</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>اختر خلية للوصف</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>إنشاء وصف جديد</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>طول الخط غير مناسب</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>يجب أن يلتقي طرف الخط بالمركز</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>تعذّر التعرّف على الرقم، يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>ارسم أنصاف أقطار من مركز الدائرة، واكتب عددًا في كل قطاع أو لا تكتب في أيٍّ منها</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>تعذّر التعرّف على الكائن المرسوم</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>الحشو الداخلي</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>تعيين كخلفية</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>تعذّرت كتابة الملف %1 في المستند.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 ليس مستند سبورة أو أنه تالف.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>لا يحتوي %1 على درس: «%2» مفقود أو تالف.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>تعذّر فتح %1: محتواه تالف (السطر %2: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>لا يحتوي %1 على صفحات.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1: تعذّر العثور على صورة واحدة فتم تجاهلها.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1: تعذّر العثور على %2 من الصور فتم تجاهلها.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>تعذّر فتح %1: درسه أكبر من %L2 ميغابايت، وهو الحد الأقصى لحجم الدرس.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>تعذّر تشغيل برنامج لوحة المفاتيح على الشاشة «%1»؛ اضبط onScreenKeyboardProgram على برنامج مثبّت.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>لوحة المفاتيح على الشاشة</translation>
    </message>
</context>
<context>
    <name>LanguageUpdater</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Already downloading language</source>
        <translation>يجري تنزيل اللغة بالفعل</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>يجب الوصول إلى خادم اللغات عبر HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>تعذّر إنشاء المجلد: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>لم يستجب الخادم في الوقت المحدد</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>رمز الخطأ %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>محدّث اللغات</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>خطأ في المقبس %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>رُفضت إعادة التوجيه إلى %1</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>حجم الملف غير مطابق</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>حجم الملف المنزّل %1 خاطئ، أُلغيت العملية.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>لم يُحذف الملف المنزّل جزئيًا %1</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>أُلغي التنزيل</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>لا يستطيع محرك التعرّف الضوئي قراءة ملف اللغة هذا</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>تعذّر استبدال %1: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>تعذّرت إعادة تسمية %1: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>نُزّلت اللغة %1</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>الأفريكانية</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>الأمهرية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>الأسامية</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>الأذربيجانية</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>الأذربيجانية (السيريلية)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>البيلاروسية</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>البنغالية</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>التبتية</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>البوسنية</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>البلغارية</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>الكتالانية</translation>
    </message>
    <message>
        <source>Cebuano</source>
        <translation>السيبوانية</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>الصينية (المبسّطة)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>الشيروكية</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>الويلزية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>الدنماركية (فراكتور)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>الألمانية (فراكتور)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>الدزونغكا</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>الإنجليزية الوسطى</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>الإسبرانتو</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>معادلة</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>الإستونية</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>الباسكية</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>الفرنكية</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>الفرنكية الوسطى</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>الأيرلندية</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>الجاليكية</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>اليونانية القديمة</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>الغوجاراتية</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>الهايتية</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>الكرواتية</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>الإينكتيتوت</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>الآيسلندية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>الإيطالية (القديمة)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>الجاوية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>الكانادا</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>الجورجية</translation>
    </message>
    <message>
        <source>Georgian (Old)</source>
        <translation>الجورجية (القديمة)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>الكازاخية</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>الخميرية الوسطى</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>القيرغيزية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>الكردية</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>اللاوية</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>اللاتينية</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>اللاتفية</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>الليتوانية</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>المالايالامية</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>الماراثية</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>المقدونية</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>المالطية</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>الملايوية</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>البورمية</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>النيبالية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>النرويجية</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>الأورية</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>اكتشاف اتجاه الشاشة</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>البنجابية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>البشتوية</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>السنسكريتية</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>السنهالية</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>السلوفاكية</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>السلوفاكية (فراكتور)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>السلوفينية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>الإسبانية (القديمة)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>الألبانية</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>الصربية</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>الصربية (اللاتينية)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>السواحيلية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>السريانية</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>التاميلية</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>التيلوغوية</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>الطاجيكية</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>التاغالوغية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>التيغرينية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>الأويغورية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>الأردية</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>الأوزبكية</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>الأوزبكية (السيريلية)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>اليديشية</translation>
    </message>
</context>
<context>
    <name>LibopcWrapper</name>
    <message>
        <source>No file name was given.</source>
        <translation>لم يُعطَ اسم ملف.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>لم تُعطَ صور للشرائح.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>تعذّر تسجيل أنواع محتوى الحزمة.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>الشريحة %1 ليس لها صورة.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>تعذّر إنشاء الجزء %1.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>تعذّر ترميز صورة الشريحة %1: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>تعذّرت كتابة صورة الشريحة %1.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>تعذّرت إضافة العلاقة %1 لـ %2.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>تعذّر إنشاء الجزء %1.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>تعذّرت كتابة الجزء %1.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>عنوان الفهرس ليس عنوان ويب: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>فهرس المكتبة أكبر من 1 ميبيبايت.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>أرشيف المكتبة أكبر من 2 غيبيبايت.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>لا توجد مساحة حرة كافية لأرشيف المكتبة في %1.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>تعذّر حفظ أرشيف المكتبة في %1.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>أعاد خادم المكتبة توجيه الطلب مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>أعاد خادم المكتبة التوجيه إلى عنوان ليس عنوان ويب: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>عنوان المكتبة ليس عنوان ويب: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>لم يُنزَّل أرشيف المكتبة.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>لا يحتوي أرشيف المكتبة على المجلد «%1».</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>جلب المكتبة الافتراضية</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>إظهار التفاصيل</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>التحديث على أي حال</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>الإصدار المثبّت:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>المكتبات غير مثبّتة</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>جارٍ البحث عن تحديث</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>جارٍ تنزيل التحديث</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>مشكلة في العنوان</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>مشكلة في الخادم</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>جارٍ فك ضغط الملفات</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>جارٍ التثبيت...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>لا يستطيع التطبيق نسخ الملفات</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>الرابط غير صالح.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>لا يشير الرابط إلى أي ملف على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>لا تُفتح الروابط من نوع «%1:».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>تعذّر العثور على الملف «%1».</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>هذا الرابط سيشغّل برنامجًا ولم يُفتح:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>لم يُعدّ أي برنامج لفتح «%1».</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>قُفلت المنطقة،
أغلق المكبّر لفتح القفل</translation>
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
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>عُدّل المستند. هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>تعذّرت كتابة الملف:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>صيغة ملف العرض التقديمي (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>تعذّرت كتابة العرض التقديمي:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>التعليق على سطح المكتب غير متاح في Wayland.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>تعذّر حفظ %1: الاسم طويل جدًا.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>تحذير! لا يوجد إذن كتابة في المسار:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>المساحة في الموقع المؤقت الحالي منخفضة. قد لا تعمل بعض الميزات.
فكّر في تحرير مساحة إضافية.
المساحة الحرة المتاحة حاليًا %1 ميغابايت</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>عُثر على مستند يمكن استعادته.
هل تريد استعادته؟</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>تعذّر حفظ %1: الملف للقراءة فقط.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>تم تغيير %1 على القرص منذ فتح هذا الدرس أو حفظه، ربما بواسطة نسخة أخرى من البرنامج.
هل تريد الاحتفاظ بالملف الموجود على القرص، أم استبداله بهذا الدرس، أم حفظ هذا الدرس باسم آخر؟</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>الاحتفاظ بالملف على القرص</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>استبدال الملف</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>حفظ باسم آخر...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>جارٍ الحفظ... يرجى الانتظار</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>تمت كتابة %1 ميغابايت</translation>
    </message>
    <message>
        <source>The folder of this lesson no longer exists:
%1
Choose another place to save it.</source>
        <translation>مجلد هذا الدرس لم يعد موجودًا:
%1
اختر مكانًا آخر لحفظه.</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>قلم الماندالا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;تدوير كل عقدة وقلبها.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;وضع التدوير يدوّر كل عقدة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يحتفظ بعدة ألوان للماندالات المنشأة.&lt;/p&gt;&lt;p&gt;عند التعطيل تُنشأ الماندالا بلون واحد (الأخير).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>لا يمكن تشغيل الصوت والكاميرات: الملف %1 مفقود. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>لا يمكن تشغيل الصوت والكاميرات: الملف %1 تالف أو لا ينتمي إلى هذا الإصدار. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
</context>
<context>
    <name>MindMapConfig</name>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>حجم الخط:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>لون الخط:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>مسح التحديد</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>مسح الصفحة</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>الدرس</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>أشكال</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>أشكال ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>متوازي أضلاع</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>شبه منحرف</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>مثلث قائم الزاوية</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>نجمة خماسية</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>مخمس</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>مسدس</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>التعرّف على الأشكال</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>مخروط ناقص</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>هرم ثلاثي</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>هرم رباعي</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>نصف كرة</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>زاوية زوجية</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>مستقيم</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>خط منقّط</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>مستقيمان متوازيان</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>خط متموّج</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>قوس</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>قطعة مستقيمة</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>شريط مطاطي</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>لون الحدود</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سماكة الحدود</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>قلم صلب</translation>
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
        <source>Paintbrush</source>
        <translation>فرشاة رسم</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>فرشاة صينية</translation>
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
    <message>
        <source>Line Colour</source>
        <translation>لون الحدود</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سماكة الحدود</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>منطقة الخدش</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>كشف</translation>
    </message>
</context>
<context>
    <name>ModernDialogText</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Handwriting to Text</source>
        <translation>خط اليد إلى نص</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>الكلام إلى نص</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>البحث في النص</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>مزيد من الأدوات</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
</context>
<context>
    <name>ModernMenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>One Touch</source>
        <translation>One Touch</translation>
    </message>
</context>
<context>
    <name>ModernMenuPage</name>
    <message>
        <source>Move the bar</source>
        <translation>نقل الشريط</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>تحديد الموقع</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>إضافة صفحة</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>خدش</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>تعذّرت قراءة الملاحظات المحفوظة في هذا المستند.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>تعذّرت قراءة ملف الملاحظات: %1</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>OcrEngineLoader</name>
    <message>
        <source>Text recognition cannot start: its file %1 is missing. Please install the program again.</source>
        <translation>لا يمكن تشغيل التعرف على النص: الملف %1 مفقود. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>لا يمكن تشغيل التعرف على النص: الملف %1 تالف أو لا ينتمي إلى هذا الإصدار. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>لا يمكن تشغيل التعرف على النص.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>صفحة جديدة</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>قلم أسود</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>قلم أخضر</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>قلم أحمر</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>قلم أزرق</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>قلم تمييز أصفر</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>قلم تمييز أحمر</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>الكتابة اليدوية</translation>
    </message>
</context>
<context>
    <name>OpcPackage</name>
    <message>
        <source>No file name was given.</source>
        <translation>لم يُعطَ اسم ملف.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>لم تكتمل الحزمة.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>الحزمة غير مفتوحة.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>تعذّرت كتابة أنواع محتوى الحزمة.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>تعذّرت كتابة علاقات الحزمة.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>يريد مشاهد على %1 التحكم في السبورة.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>رفض</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>المستند الذي طلبه عارض عن بُعد أكبر من %1 ميغابايت ولم يتم جلبه: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>جارٍ جلب المستند الذي طلبه عارض عن بُعد: %1، %2 من %3 ميغابايت</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>جارٍ جلب المستند الذي طلبه عارض عن بُعد: %1، %2 ميغابايت حتى الآن</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>لم تُمسح السبورة لمشاهد بعيد: تعذّر حفظ مستندك غير المحفوظ.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>غيّر مشاهد بعيد السبورة. حُفظ مستندك غير المحفوظ في:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>تعذّر جلب مستند طلبه مشاهد بعيد: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>تعذر العثور على مستند طلبه مشاهد عن بُعد: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>تعذر فتح مستند طلبه مشاهد عن بُعد: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>تعذر فتح مستند طلبه مشاهد عن بُعد: %1
المستند محمي بكلمة مرور: افتحه على السبورة لإدخال كلمة المرور.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>تتعذر قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>الملف ليس مستندًا يمكن للسبورة فتحه.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>الملف تالف أو ليس مستندًا.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>تعذر فتح مستند طلبه مشاهد عن بُعد: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>المستند محمي بكلمة مرور: افتحه على السبورة لإدخال كلمة المرور.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>متصفح الصفحات</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>الصور المصغّرة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>إضافة صفحة جديدة</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>نقل صفحة</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>إزالة صفحات</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>حماية بكلمة مرور؟</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>لم يُكتشف أي كاميرا!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>كاميرا المستندات</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>الكاميرا:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>الصوت:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>الملفات الشخصية:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>الحاوية</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ترميز الفيديو</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>معدل البت (كيلوبت):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>ترميز الصوت</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>إطار/ثانية:</translation>
    </message>
    <message>
        <source>Auto add recorded video to document</source>
        <translation>إضافة الفيديو المسجّل إلى المستند تلقائيًا</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>ملاءمة الفيديو</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>كتم إخراج الصوت</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>تحديث الأجهزة</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>التقاط صورة للشاشة</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>تعذّر فتح الكاميرا.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>تحذير وصول إلى الملف. الملف المحدد قيد الاستخدام.
اختر ملفًا آخر أو أغلق التطبيق الذي يستخدمه.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>تعذّر تسجيل الكاميرا في «%1».
اختر ملفًا أو مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>لم يبدأ التسجيل: لم ترسل الكاميرا شيئًا للتسجيل لمدة 10 ثوانٍ.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>نقل القائمة إلى الحافة اليسرى</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>نقل القائمة إلى الحافة اليمنى</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>PrometheanFile</name>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>تعذّر تحميل الملف %1</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>الحفظ غير مدعوم للصيغة: PrometheanFormat</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>محرر الخصائص</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>مصادقة الوكيل</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>أدوات الجلسة</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>بنك الموارد</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>وضع سطح المكتب</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>السلسلة 1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>تعذّرت كتابة الملف %1 في المستند.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>الطالب %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>لا يوجد خطأ</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>خطأ أثناء الاتصال بالخادم</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>إصدار واجهة Dropbox البرمجية المستخدم غير مدعوم من الخادم</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>طريقة المصادقة المستخدمة غير مدعومة</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>وصلت استجابة غير متوقعة من الخادم</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>خالف الخادم البعيد بروتوكول Dropbox REST API بإرسال بيانات خاطئة</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>خطأ داخلي. حاولت الواجهة البرمجية الإرسال بطريقة استعلام HTTP غير مدعومة</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>تلقى الخادم طلب oAuth خاطئًا (طابع زمني منتهٍ، nonce غير صالح إلخ). خطأ Dropbox API رقم 403</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>استخدم طلب REST API طريقة HTTP خاطئة. خطأ Dropbox API رقم 405</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>تم تجاوز الحد الأقصى لعدد الطلبات. خطأ Dropbox API رقم 503</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>تجاوز المستخدم حصة التخزين الخاصة به. خطأ Dropbox API رقم 507</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>انتهت صلاحية رمز الوصول. خطأ Dropbox API رقم 401</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>حدث خطأ غير معالج</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>التقاط الشاشة غير متاح في Wayland.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>تحميل سمة</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>تعذّرت كتابة الصفحة %1 بتنسيق SMART Notebook: لن يكون بالإمكان فتحها مرة أخرى. تم الاحتفاظ بالملف السابق.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>عناصر الموارد</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;إضافة المجلد إلى المفضّلة.&lt;/p&gt;&lt;p&gt;لا يمكن إضافة إلا مجلد يحتوي على ملفات يدعمها التطبيق.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اختر ملفًا ثم انقر زر التأكيد لنسخ الملفات إلى مكتبة المستخدم.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>إدراج الملفات المحددة في المستند (مثل السحب والإفلات)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>عناصري</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضّلة</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>SMART         </source>
        <translation>SMART         </translation>
    </message>
    <message>
        <source>Dropbox       </source>
        <translation>Dropbox       </translation>
    </message>
    <message>
        <source>ClassFlow     </source>
        <translation>ClassFlow     </translation>
    </message>
    <message>
        <source>Google Drive  </source>
        <translation>Google Drive  </translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>تعذّر نسخ الملف %1 إلى بنك الموارد.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>تصدير حزمة موارد</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>استيراد حزمة موارد</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>حذف المجلد</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>لا يمكن أن يكون اسم المجلد فارغًا</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>اسم مجلد غير صالح</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>المجلد موجود مسبقًا</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>تعذّرت إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>تعذّر حذف المجلد</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>تعذّر الاتصال بقاعدة البيانات...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>يرجى التحقق من التثبيت</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>العناصر التي عُثر عليها: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>فشل التفويض</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>هل تريد حذف المجلد «%1»؟</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>إبقاء بنك الموارد مفتوحًا</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>تغيّر مقياس الواجهة.
هل تريد قبول التغييرات؟</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>ستُستعاد الإعدادات السابقة خلال</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>ث</translation>
    </message>
</context>
<context>
    <name>SMARTRemoteResourceManager</name>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>SMART Exchange cannot be reached</source>
        <translation>تعذّر الوصول إلى SMART Exchange</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>نموذج الكلام مفقود: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>رفض محرك الكلام إعداداته.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>تعذّر تحميل نموذج الكلام.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>تعذّر تحميل محرك الكلام.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>الكلام إلى نص</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>جارٍ التهيئة</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>خطأ في تحويل الكلام إلى نص</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>لم يُعثر على ميكروفون</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>قيد العمل</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>الاسم طويل جدًا.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>حفظ الملاحظات</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>تضمين ملاحظات المستند في الملف.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بدون عنوان</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>مسار الإخراج:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>بادئة اسم الملف:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;حدّد بادئة اسم ملف الإخراج. يتكوّن اسم الملف النهائي من البادئة_رقم الصفحة.الامتداد، مثل example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>اسم ملف الإخراج:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>صيغة الصورة</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>الأحجام:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>الصيغة:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg</comment>
        <translation>ملف</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>كاميرا الشاشة</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>الملف الشخصي:</translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation>الصوت: </translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>إطار/ثانية:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>إظهار الخيارات المتقدمة</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>مستطيل المصدر</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>دقة الإخراج</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>حدّد منطقة الشاشة المراد تسجيلها</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>الحاوية</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ترميز الفيديو</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>معدل البت (كيلوبت):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>ترميز الصوت</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>الأساسيات</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>الانتقال إلى الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>لا يتوفر مسجّل للشاشة: ffmpeg غير مثبّت.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>يحتاج تسجيل الشاشة إلى شاشة X11.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>خطأ في التسجيل. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>معلومات الدقة</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>أقصى دقة:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>تعذّر العثور على FFMPEG
يرجى إعادة تثبيت التطبيق لحل المشكلة</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>تعذّر العثور على جهاز التقاط الفيديو.</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>تعذّر العثور على الترميز. تحقق من التثبيت.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>تعذّر البدء، خطأ داخلي.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>الملف %1 موجود مسبقًا. احتُفظ به ولم يُسجَّل شيء.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>توقف المرمّز بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>انتهى المرمّز بالرمز %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>لم يُكتب أي فيديو في %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>الشاشة %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>تعذّرت قراءة الصورة: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>ستارة الشاشة</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>إعدادات الألوان</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>تصويت</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سماكة الحدود</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>المسار:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>المعاملات:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>مجلد العمل:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>فحص التطبيق</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>«%1» ليس برنامجًا يمكن تشغيله. يرجى اختيار ملف تنفيذي.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>لا يمكن أن يكون الاسم فارغًا</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>لا يمكن أن يكون المسار فارغًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>لا يمكن استخدام «%1» في اسم أو مسار أو معامل أو مجلد عمل أو ملاحظة</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>لم يُضف أي برنامج بعد. اضغط «إظهار»، واختر ملف البرنامج عبر «اختر ملفًا» ثم اضغط «حفظ».</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>المكبّر</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>ستارة الشاشة</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>بقعة الضوء</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>كاميرا الشاشة</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقّت</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>كاميرا المستندات</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>إعادة عرض الصفحة</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>سبورة داخل السبورة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>شاشة سوداء</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>القلم السريع</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>ماندالا</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>التعرّف الضوئي على نص الصورة</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>عرض الويب</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>تقسيم الشاشة</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>عرض الشرائح</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>الرياضيات</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>الهندسة</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>الجغرافيا</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>رسم الدالة</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>المحوران x/y</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>التعرّف على الصيغ</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>الساعة التعليمية</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>المثلث 45°</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>المثلث 30/60°</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>المسطرة</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>المنقلة</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>الفرجار</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>المنقلة 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>المنقلة الهندسية</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>لون خالص</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>شبكة</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>ظل البقعة</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>مسطّر</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>منقوش</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>الاجتماعات</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>أدوات الحصة</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>سمات
الخلفية</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>المواد
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>أدوات
العرض</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>التطبيقات
الخارجية</translation>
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
    <message>
        <source>Office Documents</source>
        <translation>مستندات Office</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>صيغ الفيديو</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>صيغ الصوت</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>كل الصيغ المدعومة</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>السبورة التفاعلية</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [تجريبي]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>لم يبدأ عرض الشرائح: لا توجد صفحة لها تأخير ثانية واحدة أو أكثر.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>عرض الشرائح: انقر للانتقال إلى الصفحة التالية؛ ثبّت إصبعك لثانية أو اضغط Esc للإيقاف.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>عرض الشرائح</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>التأخير (ث)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>التأخير (ث):</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>تطبيق على كل الصفحات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
</context>
<context>
    <name>SmartAnimationSettingsForm</name>
    <message>
        <source>Object animation settings</source>
        <translation>إعدادات حركة الكائن</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>بلا نوع</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>ظهور تدريجي</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>اختفاء تدريجي</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>قلب حول المحور</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>طيران إلى الداخل</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>طيران إلى الخارج</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>تقلّص</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>تكبّر</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>بلا اتجاه</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>حتى النقر</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>مرتان</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 مرات</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 مرات</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>بلا حدود</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>دخول الصفحة</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>المنتصف أفقيًا</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>المنتصف عموديًا</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>الحافة اليسرى</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>الحافة اليمنى</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>الحافة العليا</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>الحافة السفلى</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>عكس عقارب الساعة</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>تعذّر فتح %1: ليس ملف SMART Notebook أو أنه تالف.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>تعذّر فتح %1: ملف البيان الخاص به كبير جدًا.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>تعذّر فتح %1: ملف البيان «%2» مفقود أو تالف.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>تعذّر فتح %1: ملف البيان تالف (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>لا يحتوي %1 على صفحات.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>تعذّرت كتابة الملف %1 في المستند.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>تعذر فتح %1: لا توجد في الملف أي من الصفحات التي يذكرها.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>وأخرى واحدة</numerusform>
            <numerusform>وأخريان</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1: هذه الصفحات مفقودة من الملف وتم تجاوزها: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>إعدادات تقسيم الشاشة</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>وضع التشغيل:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>يتطلب إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>وضع النافذة</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>تغيّرت حالة الكائن</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>تعذّر التعرّف.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>أُزيلت الكائنات</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Spotlight</source>
        <translation>بقعة الضوء</translation>
    </message>
</context>
<context>
    <name>SqlCollectionWidget</name>
    <message>
        <source>The database files may be out of date - </source>
        <translation>قد تكون ملفات قاعدة البيانات قديمة - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل العنوان للبحث (إن لم يوجد يُستخدم اسم الوسائط)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>المنشئ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل اسم المؤلف للبحث&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>الكلمات المفتاحية للموضوع</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل قائمة كلمات مفتاحية مفصولة بفواصل للبحث&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>عُثر على:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>لم يُحدَّد أي كائن...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>لم يُوضع عنصر المجموعة «%1»: ملفه مفقود أو يقع خارج مجلد المجموعات.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>خطأ: تعذّر العثور على أداة التعرّف. التعرّف للغة الحالية غير مثبّت.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>خطأ: تعذّر إنشاء كائن الخطوط المرسومة</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>خطأ: تعذّر التعرّف على النص</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>جدول في هذا المستند تالف؛ احتُفظ بخلاياه.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>إضافة عمود</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>إضافة صف</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>تقسيم 2x2</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>إزالة الخلية</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>كشف</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>تغطية</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>لا يمكن أن تحتوي خلية الجدول إلا على كائن واحد.
جمّع الكائنات المحددة وحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>إنشاء الجدول</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>وصف صفحات %1 تالف (السطر %2: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>لا يحتوي المستند %1 على صفحات.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>يحتوي المستند %1 على %2 صفحة؛ ويمكن أن يحتوي المستند على %3 صفحة على الأكثر.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>تعذّر حزم ملف الوسائط %1 في المستند.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>المستند %1 تالف ولا يمكن فتحه.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>تعذّر فتح الملف %1 للقراءة</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 ليس مستند Tavrin أو أنه تالف.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>المستند المحمي %1 تالف: تعذّر فك تشفير محتواه.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>المستند %1 تالف: لا يحتوي على وصف للصفحات.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>المستند %1 أكبر من أن يُفتح: سيتجاوز محتواه بعد فك الضغط ما يتسع له أي درس.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>تعذّر فتح المستند %1: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>يشغل وصف الصفحات %1 ميغابايت، ولا يتسع الدرس لأكثر من %2 ميغابايت منه. تقليل الكائنات في الصفحات أو تقليل عدد الصفحات يجعله أصغر.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 ميغابايت)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>يتجاوز محتواه بعد فك الضغط حجم ملفه بمقدار %1 ميغابايت، ولا يسمح الدرس بزيادة تتجاوز %2 ميغابايت. أكبر الأجزاء هي %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>تعذّر تطبيق كلمة المرور.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>لم يُحفظ الدرس %1 كي يبقى بالإمكان فتحه: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>تعذّر حزم ملف الوسائط %1 في المستند: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>تعذّرت كتابة الملف: %1</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 دقائق</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>كم الساعة؟</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>النص الملصق أكبر من أن يُدرج.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>البحث في النص</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>الصفحة %1 موضع النص: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>لا تحتوي السمة على قسم «Icons».
أُعيد تعيين السمة إلى الإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>لا تحتوي السمة على قسم «Icons».
يرجى تحميل سمة صالحة.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>تحميل سمة</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>إعادة تعيين السمة</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>عدّ تنازلي</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>عدّ تصاعدي</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>بدء أو إيقاف مؤقت</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>سيُغلق التطبيق.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>التقدّم...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>البحث عن تحديث</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>التثبيت لاحقًا</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>التثبيت الآن</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>إظهار التفاصيل</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>لديك أحدث إصدار</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>جارٍ البحث عن تحديث</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>جارٍ تنزيل التحديث</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>يتوفر تحديث
يرجى بدء التحديث
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>مشكلة في العنوان.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>مشكلة في الخادم</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>جاهز للتثبيت
يرجى إعادة تشغيل التطبيق</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>التقدّم...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>تغيّرت حركة الكائن</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>تغيير خلفية الصفحة</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>تغيّرت حالة الكائن</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>تغيّر كائن Nelvora</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>استُخدمت الممحاة</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>الصيغة التي اخترتها لا تدعم الشفافية.
إذا كانت لصورتك خلفية شفافة فستظهر سوداء.
اختر صيغة أخرى (مثل PNG) للحفاظ على الشفافية.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>خطأ: صورة فارغة!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>خطأ: تعذّر حفظ الصورة في:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>تقطيع الصورة</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>تعذّر تخزين الصفحات المستوردة.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>تعذّرت قراءة الصفحة %1 من المستند المستورد وتُركت.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>تعذّر تخزين الصفحة %1 من المستند المستورد وتُركت.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>التقاط صورة لسطح المكتب غير متاح في Wayland.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>جارٍ تنزيل المورد</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>فشل تنزيل المورد</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>أُنشئت المجموعة</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>فُكّ تجميع الكائنات</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>خطأ في التعرّف. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>لم يُتعرّف على النص.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>تعذّر التعرّف.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>هذا كائن تصويت، ولا يمكن تحريره إلا من قبل المعلم</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>المستند المستورد</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>استُخدمت الممحاة</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>رسالة: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>صفحات الويب ومتصفح الويب غير متاحة لحساب المستخدم هذا: لا يعمل محرك الويب بصلاحيات المسؤول (root). يرجى تشغيل البرنامج كمستخدم عادي.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>صفحات الويب ومتصفح الويب غير متاحة على هذا الحاسوب: لا يسمح النظام لمحرك الويب بتشغيل بيئة الحماية المعزولة (sandbox) الخاصة به (مساحات أسماء المستخدمين معطّلة).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>صفحات الويب غير متاحة</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>لا يمكن فتح صفحة الويب: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>لا يمكن فتح متصفح الويب: الملف %1 مفقود. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>لا يمكن فتح متصفح الويب: الملف %1 تالف أو لا ينتمي إلى هذا الإصدار. يُرجى تثبيت البرنامج مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>وضع صورة لصفحة الويب على السبورة</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>وضع رابط لصفحة الويب على السبورة</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>خطأ، العنوان فارغ</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>جارٍ الفتح: %1</translation>
    </message>
    <message>
        <source>Loaded: %1</source>
        <translation>حُمّل: %1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>متصفح الويب</translation>
    </message>
</context>
<context>
    <name>WindowDismissal</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>لم يتم تطبيق ما أدخلته. هل تريد الإغلاق وفقدانه؟</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>تعذّر فك ضغط الأرشيف.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>خطأ في الاستخراج: خطأ في قراءة ملف zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>خطأ في الاستخراج: خطأ في فتح ملف zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>خطأ في الاستخراج: خطأ في أذونات ملف zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>خطأ في الاستخراج: خطأ في ملف zip</translation>
    </message>
</context>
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
</TS>
