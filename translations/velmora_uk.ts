<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>The taons. Drag with the left button to turn them, with the right button to roll and zoom.</source>
        <translation>Таони. Перетягування лівою кнопкою повертає їх, правою — обертає в площині екрана й масштабує.</translation>
    </message>
    <message>
        <source>Holds some taons in place during a run</source>
        <translation>Утримує деякі таони на місці під час розрахунку</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>The path of the current document</source>
        <translation>Шлях поточного документа</translation>
    </message>
    <message>
        <source>Listing and commentary</source>
        <translation>Таблиця і коментар</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates; a double click shows their velocities</source>
        <translation>Координати таонів; подвійне клацання показує їхні швидкості</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>The document&apos;s comment</source>
        <translation>Коментар до документа</translation>
    </message>
    <message>
        <source>Pair factor +1 for even pairs and -1 for odd ones</source>
        <translation>Множник пари +1 для парних пар і -1 для непарних</translation>
    </message>
    <message>
        <source>Pair factor -1 for every pair</source>
        <translation>Множник пари -1 для кожної пари</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Група 1, таони від 1 до 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Група 2, таони від 21 до 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Група 3, таони від 41 до 60</translation>
    </message>
    <message>
        <source>dt, time step</source>
        <translation>dt, крок часу</translation>
    </message>
    <message>
        <source>Switches out the force of group 1</source>
        <translation>Вимикає силу першої групи</translation>
    </message>
    <message>
        <source>Switches out the force of group 2</source>
        <translation>Вимикає силу другої групи</translation>
    </message>
    <message>
        <source>Switches out the force of group 3</source>
        <translation>Вимикає силу третьої групи</translation>
    </message>
    <message>
        <source>The other form of the force of group 1</source>
        <translation>Інша форма сили першої групи</translation>
    </message>
    <message>
        <source>Slows every taon down at each step</source>
        <translation>Сповільнює кожен таон на кожному кроці</translation>
    </message>
    <message>
        <source>Fills the listing after every step</source>
        <translation>Оновлює таблицю після кожного кроку</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Зелена лампа</translation>
    </message>
    <message>
        <source>Lit while no run goes</source>
        <translation>Світиться, поки розрахунок не йде</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Червона лампа</translation>
    </message>
    <message>
        <source>Lit while a run goes</source>
        <translation>Світиться під час розрахунку</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>How far one turn or zoom moves the view</source>
        <translation>Наскільки один поворот чи крок масштабу змінює зображення</translation>
    </message>
    <message>
        <source>Time step number</source>
        <translation>Номер кроку</translation>
    </message>
    <message>
        <source>A double click follows or freezes it during a run</source>
        <translation>Подвійне клацання вмикає або заморожує його оновлення під час розрахунку</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Параметр %1</translation>
    </message>
</context>
<context>
    <name>AddedKeys</name>
    <message>
        <source>Tilt the view up</source>
        <translation>Нахилити зображення вгору</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Нахилити зображення вниз</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Повернути зображення ліворуч</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Повернути зображення праворуч</translation>
    </message>
    <message>
        <source>Roll the view in the plane of the screen</source>
        <translation>Обернути зображення в площині екрана</translation>
    </message>
    <message>
        <source>Roll the view the other way</source>
        <translation>Обернути зображення в інший бік</translation>
    </message>
    <message>
        <source>Stop a spinning picture</source>
        <translation>Зупинити обертання спіралі</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Відкрити рядок меню</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Go to a step</source>
        <translation>Перейти до кроку</translation>
    </message>
    <message>
        <source>Show the recorded step before</source>
        <translation>Показати попередній записаний крок</translation>
    </message>
    <message>
        <source>Show the recorded step after</source>
        <translation>Показати наступний записаний крок</translation>
    </message>
    <message>
        <source>Show the first recorded step</source>
        <translation>Показати перший записаний крок</translation>
    </message>
    <message>
        <source>Show the last recorded step</source>
        <translation>Показати останній записаний крок</translation>
    </message>
    <message>
        <source>Do one step</source>
        <translation>Зробити один крок</translation>
    </message>
    <message>
        <source>Show the graphs</source>
        <translation>Показати графіки</translation>
    </message>
    <message>
        <source>Fit the cloud into the scene</source>
        <translation>Умістити хмару в сцену</translation>
    </message>
    <message>
        <source>Follow the cloud during a run</source>
        <translation>Стежити за хмарою під час розрахунку</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неприпустима операція з рухомою комою</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ділення на нуль з рухомою комою</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення з рухомою комою</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Забагато відкритих файлів</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файлу заборонено</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Читання за кінцем файлу</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Неприпустиме числове значення</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не є правильним числом з рухомою комою</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є правильним цілим числом</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>Taon %1 at (%2) cannot be drawn.</source>
        <translation>Таон %1 у точці (%2) неможливо намалювати.</translation>
    </message>
    <message>
        <source>not an HDF5 file</source>
        <translation>не файл HDF5</translation>
    </message>
    <message>
        <source>an HDF5 file, but no run file of Velmora</source>
        <translation>файл HDF5, але не файл прогону Velmora</translation>
    </message>
    <message>
        <source>the run&apos;s steps do not recompute: the file is damaged</source>
        <translation>кроки прогону не перераховуються: файл пошкоджено</translation>
    </message>
</context>
<context>
    <name>EditionLook</name>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, 60 and  Z in positions 13, 14, 15 *</source>
        <translation>*  Блокування X, Y, Z у позиціях - 16, 17, 18, 19, 20, 57, 58, 59, 60 і  Z у позиціях 13, 14, 15 *</translation>
    </message>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *</source>
        <translation>*  Блокування X, Y, Z у позиціях - 16, 17, 18, 19, 20, 40, 60  *</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
</context>
<context>
    <name>FilmDialog</name>
    <message>
        <source>Exporting the video…</source>
        <translation>Експорт відео…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Експорт відео</translation>
    </message>
    <message>
        <source>Video export progress</source>
        <translation>Хід експорту відео</translation>
    </message>
    <message>
        <source>&amp;First step:</source>
        <translation>&amp;Перший крок:</translation>
    </message>
    <message>
        <source>&amp;Last step:</source>
        <translation>&amp;Останній крок:</translation>
    </message>
    <message>
        <source>A frame &amp;every (steps):</source>
        <translation>Кадр &amp;кожні (кроків):</translation>
    </message>
    <message>
        <source>Frames a &amp;second:</source>
        <translation>Кадрів за &amp;секунду:</translation>
    </message>
    <message>
        <source>Film file</source>
        <translation>Файл відео</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Огляд…</translation>
    </message>
    <message>
        <source>Choose the film file</source>
        <translation>Вибрати файл відео</translation>
    </message>
    <message>
        <source>Film (.mp4, .webm, .gif):</source>
        <translation>Відео (.mp4, .webm, .gif):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FilmExport</name>
    <message>
        <source>No file was named for the video.</source>
        <translation>Для відео не вказано файл.</translation>
    </message>
    <message>
        <source>%1: a video is written as .mp4 (H.264), .webm (VP9) or .gif</source>
        <translation>%1: відео записується як .mp4 (H.264), .webm (VP9) або .gif</translation>
    </message>
    <message>
        <source>Step %1 comes after step %2: there is nothing to film.</source>
        <translation>Крок %1 іде після кроку %2: знімати нічого.</translation>
    </message>
    <message>
        <source>The ffmpeg program, which encodes videos, is not on PATH (Debian: ffmpeg); no video was written.</source>
        <translation>Програми ffmpeg, яка кодує відео, немає в PATH (Debian: ffmpeg); відео не записано.</translation>
    </message>
    <message>
        <source>ffmpeg could not make the video %1; no video was written.</source>
        <translation>ffmpeg не зміг створити відео %1; відео не записано.</translation>
    </message>
    <message>
        <source>The scene&apos;s size changed while the video was made; no video was written.</source>
        <translation>Розмір сцени змінився під час створення відео; відео не записано.</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>off the chart at r &lt; %1: to %2</source>
        <translation>поза графіком при r &lt; %1: до %2</translation>
    </message>
    <message>
        <source>q = +1 (Taoscope, even pairs; odd: -1)</source>
        <translation>q = +1 (Taoscope, парні пари; непарні: -1)</translation>
    </message>
    <message>
        <source>q = -1 (Gravoscope)</source>
        <translation>q = -1 (Gravoscope)</translation>
    </message>
    <message>
        <source>Group 1, v form: -(1 - ln r) r^(B1/r) A1 B1 / r²</source>
        <translation>Група 1, форма v: -(1 - ln r) r^(B1/r) A1 B1 / r²</translation>
    </message>
    <message>
        <source>Group 1: A1 B1 e^(-B1/r) / r²</source>
        <translation>Група 1: A1 B1 e^(-B1/r) / r²</translation>
    </message>
    <message>
        <source>group 1 out (PE, E-out)</source>
        <translation>група 1 вимкнена (PE, E-out)</translation>
    </message>
    <message>
        <source>Group 1 is switched out.</source>
        <translation>Групу 1 вимкнено.</translation>
    </message>
    <message>
        <source>No curve yet: type A1 and B1.</source>
        <translation>Кривої ще немає: введіть A1 і B1.</translation>
    </message>
    <message>
        <source>groups 2, 3 out</source>
        <translation>групи 2, 3 вимкнені</translation>
    </message>
    <message>
        <source>group 2 out (PES1-out)</source>
        <translation>група 2 вимкнена (PES1-out)</translation>
    </message>
    <message>
        <source>group 3 out (PES2-out)</source>
        <translation>група 3 вимкнена (PES2-out)</translation>
    </message>
    <message>
        <source>Groups 2, 3: A (T(B) + T(C) + T(D))</source>
        <translation>Групи 2, 3: A (T(B) + T(C) + T(D))</translation>
    </message>
    <message>
        <source>Groups 2 and 3 are switched out.</source>
        <translation>Групи 2 і 3 вимкнено.</translation>
    </message>
    <message>
        <source>No curve yet: B, C and D of both groups must be above 0.</source>
        <translation>Кривої ще немає: B, C і D обох груп мають бути більші за 0.</translation>
    </message>
    <message>
        <source>%1 to %2 for 0 &lt; r ≤ %3</source>
        <translation>від %1 до %2 при 0 &lt; r ≤ %3</translation>
    </message>
    <message>
        <source>Group 1 force chart</source>
        <translation>Графік сили групи 1</translation>
    </message>
    <message>
        <source>Groups 2 and 3 force chart</source>
        <translation>Графік сили груп 2 і 3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Velmora Help</source>
        <translation>Довідка Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;The help pages were looked for in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Файл довідки не знайдено&lt;/h2&gt;&lt;p&gt;Не вдається знайти файл довідки &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Сторінки довідки шукали в:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Сторінка довідки</translation>
    </message>
</context>
<context>
    <name>ListingModel</name>
    <message>
        <source>taon %1, %2, absent</source>
        <translation>таон %1, %2, відсутній</translation>
    </message>
    <message>
        <source>taon %1, %2, %3</source>
        <translation>таон %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PanelSplitter</name>
    <message>
        <source>Drag to give the listing more rows</source>
        <translation>Перетягніть, щоб таблиця мала більше рядків</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Export Picture</source>
        <translation>Експорт зображення</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Listing</source>
        <translation>Експорт таблиці</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a taon document.
Open it anyway?</source>
        <translation>«%1» не схожий на документ таонів.
Все одно відкрити?</translation>
    </message>
    <message>
        <source>Taons files (*.velm)</source>
        <translation>Файли таонів (*.velm)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Експорт відео</translation>
    </message>
    <message>
        <source>Films (*.mp4 *.webm *.gif)</source>
        <translation>Відео (*.mp4 *.webm *.gif)</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Відкрити прогін</translation>
    </message>
    <message>
        <source>Run files (*.h5)</source>
        <translation>Файли прогонів (*.h5)</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Зберегти прогін</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Open Run…</source>
        <translation>Відкрити прогін…</translation>
    </message>
    <message>
        <source>Save Run…</source>
        <translation>Зберегти прогін…</translation>
    </message>
    <message>
        <source>Export Video…</source>
        <translation>Експорт відео…</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Версія 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TEditDlg</name>
    <message>
        <source> Editing of gravon&apos;s or taon&apos;s values</source>
        <translation> Редагування значень гравона або таона</translation>
    </message>
    <message>
        <source>The pair force against the distance r for the parameters in the fields.
A grey legend: the fields give no curve now, so the last good curves stay.</source>
        <translation>Парна сила залежно від відстані r для параметрів у полях.
Сіра легенда: поля зараз не дають кривої, тому лишаються останні правильні криві.</translation>
    </message>
    <message>
        <source>for PE</source>
        <translation>для PE</translation>
    </message>
    <message>
        <source>for PES1</source>
        <translation>для PES1</translation>
    </message>
    <message>
        <source>for PES2</source>
        <translation>для PES2</translation>
    </message>
    <message>
        <source>Gravon or Taon</source>
        <translation>Гравон або таон</translation>
    </message>
    <message>
        <source>Coordinats</source>
        <translation>Координати</translation>
    </message>
    <message>
        <source>VeloCity</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>There is Gravon or Taon</source>
        <translation>Гравон або таон присутній</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>S e r i a l   n u m b e r   o f   g r a v o n s   o r   t a o n s</source>
        <translation>П о р я д к о в и й   н о м е р   г р а в о н а   а б о   т а о н а</translation>
    </message>
    <message>
        <source>Calculation of distance %1</source>
        <translation>Обчислення відстані %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Результат %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Обчислити %1</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Скинути %1</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Таони</translation>
    </message>
    <message>
        <source>Gravons</source>
        <translation>Гравони</translation>
    </message>
    <message>
        <source>Velo</source>
        <translation>Швидк.</translation>
    </message>
    <message>
        <source>Force chart</source>
        <translation>Графік сили</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates or velocities; a click chooses the taon to edit</source>
        <translation>Координати або швидкості таонів; клацання вибирає таон для редагування</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Група 1, таони від 1 до 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Група 2, таони від 21 до 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Група 3, таони від 41 до 60</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Distance %1, first taon</source>
        <translation>Відстань %1, перший таон</translation>
    </message>
    <message>
        <source>Distance %1, second taon</source>
        <translation>Відстань %1, другий таон</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The easy square</source>
        <translation>Простий квадрат</translation>
    </message>
    <message>
        <source>The text was changed. Save now?</source>
        <translation>Текст змінено. Зберегти зараз?</translation>
    </message>
    <message>
        <source>Export Picture…</source>
        <translation>Експорт зображення…</translation>
    </message>
    <message>
        <source>Export Listing…</source>
        <translation>Експорт таблиці…</translation>
    </message>
    <message>
        <source>The start File not found.</source>
        <translation>Стартовий файл не знайдено.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Taoscope</source>
        <translation>Taoscope</translation>
    </message>
    <message>
        <source>Gravoscope</source>
        <translation>Gravoscope</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>No Comment</source>
        <translation>Без коментаря</translation>
    </message>
    <message>
        <source>for PE,E</source>
        <translation>для PE,E</translation>
    </message>
    <message>
        <source>for PES1</source>
        <translation>для PES1</translation>
    </message>
    <message>
        <source>PES2</source>
        <translation>PES2</translation>
    </message>
    <message>
        <source>PE, E-out</source>
        <translation>PE, E вимк.</translation>
    </message>
    <message>
        <source>PES1-out</source>
        <translation>PES1 вимк.</translation>
    </message>
    <message>
        <source>PES2-out</source>
        <translation>PES2 вимк.</translation>
    </message>
    <message>
        <source>&quot;v&quot;-PE or E</source>
        <translation>&quot;v&quot;-PE чи E</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Холод</translation>
    </message>
    <message>
        <source>Show Listing</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Зберегти як ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Показати зображення</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Таони</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спіраль</translation>
    </message>
    <message>
        <source>ShowSpin</source>
        <translation>Показувати обертання</translation>
    </message>
    <message>
        <source>Show Numbers of Points</source>
        <translation>Показувати номери точок</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>До центру</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>English Help</source>
        <translation>Довідка англійською</translation>
    </message>
    <message>
        <source>Russian Help</source>
        <translation>Довідка російською</translation>
    </message>
    <message>
        <source>Poland Help</source>
        <translation>Довідка польською</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>TimelineBar</name>
    <message>
        <source>Step %1 is before the recording: the first recorded step, %2, is shown.</source>
        <translation>Крок %1 передує запису: показано перший записаний крок, %2.</translation>
    </message>
    <message>
        <source>Step %1 is not recorded yet: the last recorded step, %2, is shown.</source>
        <translation>Крок %1 ще не записано: показано останній записаний крок, %2.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала часу</translation>
    </message>
    <message>
        <source>The recorded steps of the run: drag to show one (%1)</source>
        <translation>Записані кроки прогону: потягніть, щоб показати один із них (%1)</translation>
    </message>
    <message>
        <source>The step shown, of the last recorded</source>
        <translation>Показаний крок з останнього записаного</translation>
    </message>
    <message>
        <source>Step shown</source>
        <translation>Показаний крок</translation>
    </message>
    <message>
        <source>Go to Step…</source>
        <translation>Перейти до кроку…</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Крок уперед</translation>
    </message>
    <message>
        <source>First Recorded Step</source>
        <translation>Перший записаний крок</translation>
    </message>
    <message>
        <source>Last Recorded Step</source>
        <translation>Останній записаний крок</translation>
    </message>
    <message>
        <source>Go to Step</source>
        <translation>Перейти до кроку</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Крок:</translation>
    </message>
</context>
<context>
    <name>velmora::CloudKeeper</name>
    <message>
        <source>Fit the Cloud</source>
        <translation>Умістити хмару</translation>
    </message>
    <message>
        <source>Scale and centre the view on the present taons</source>
        <translation>Масштабувати й відцентрувати зображення за наявними таонами</translation>
    </message>
    <message>
        <source>Follow the Cloud</source>
        <translation>Стежити за хмарою</translation>
    </message>
    <message>
        <source>Keep the centre of the taons in the middle of the scene while a run goes</source>
        <translation>Тримати центр таонів посередині сцени під час розрахунку</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWindow</name>
    <message>
        <source>Kinetic energy</source>
        <translation>Кінетична енергія</translation>
    </message>
    <message>
        <source>Kinetic energy, group 1</source>
        <translation>Кінетична енергія, група 1</translation>
    </message>
    <message>
        <source>Kinetic energy, group 2</source>
        <translation>Кінетична енергія, група 2</translation>
    </message>
    <message>
        <source>Kinetic energy, group 3</source>
        <translation>Кінетична енергія, група 3</translation>
    </message>
    <message>
        <source>|Momentum|</source>
        <translation>|Імпульс|</translation>
    </message>
    <message>
        <source>Radius of gyration</source>
        <translation>Радіус інерції</translation>
    </message>
    <message>
        <source>Smallest distance</source>
        <translation>Найменша відстань</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>Graphs of the quantities over the run</source>
        <translation>Графіки величин протягом розрахунку</translation>
    </message>
    <message>
        <source>step</source>
        <translation>крок</translation>
    </message>
    <message>
        <source>No samples yet: the curves grow as the run goes while this window is open.</source>
        <translation>Вибірок ще немає: криві ростуть під час розрахунку, поки це вікно відкрите.</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Криві</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Вісь</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Лінійна</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Логарифмічна</translation>
    </message>
    <message>
        <source>Linear axis</source>
        <translation>Лінійна вісь</translation>
    </message>
    <message>
        <source>Logarithmic axis</source>
        <translation>Логарифмічна вісь</translation>
    </message>
    <message>
        <source>Samples: %1; steps between samples: %2</source>
        <translation>Вибірок: %1; кроків між вибірками: %2</translation>
    </message>
    <message>
        <source>Save Graphs as PNG…</source>
        <translation>Зберегти графіки як PNG…</translation>
    </message>
    <message>
        <source>Save Numbers as CSV…</source>
        <translation>Зберегти числа як CSV…</translation>
    </message>
    <message>
        <source>Save Graphs as PNG</source>
        <translation>Зберегти графіки як PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Numbers as CSV</source>
        <translation>Зберегти числа як CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWiring</name>
    <message>
        <source>Graphs</source>
        <translation>Графіки</translation>
    </message>
</context>
<context>
    <name>velmora::PaceBar</name>
    <message>
        <source>as fast as it goes</source>
        <translation>якнайшвидше</translation>
    </message>
    <message>
        <source>1 step a second</source>
        <translation>1 крок за секунду</translation>
    </message>
    <message>
        <source>%1 steps a second</source>
        <translation>%1 кроків за секунду</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>The pace: steps a second, up to as fast as it goes; slow a run down to watch it</source>
        <translation>Темп: кроків за секунду, аж до найшвидшого; сповільніть розрахунок, щоб стежити за ним</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Do one step (%1)</source>
        <translation>Зробити один крок (%1)</translation>
    </message>
    <message>
        <source>Step and time</source>
        <translation>Крок і час</translation>
    </message>
    <message>
        <source>The step and the time t, the sum of dt over the steps done</source>
        <translation>Крок і час t, сума dt за виконані кроки</translation>
    </message>
    <message>
        <source>%1 t=%2</source>
        <translation>%1 t=%2</translation>
    </message>
    <message>
        <source>Step %1; the time t, the sum of dt over the steps done: %2</source>
        <translation>Крок %1; час t, сума dt за виконані кроки: %2</translation>
    </message>
</context>
<context>
    <name>velmora::PlotWidget</name>
    <message>
        <source> (not shown, ≤ 0: %1)</source>
        <translation> (не показано, ≤ 0: %1)</translation>
    </message>
    <message>
        <source> (not shown, not finite: %1)</source>
        <translation> (не показано, нескінченні: %1)</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::SceneLayersMenu</name>
    <message>
        <source>Trails</source>
        <translation>Сліди</translation>
    </message>
    <message>
        <source>off</source>
        <translation>вимк.</translation>
    </message>
    <message>
        <source> steps</source>
        <translation> кроків</translation>
    </message>
    <message>
        <source>Trails: steps each trail keeps</source>
        <translation>Сліди: скільки кроків зберігає кожен слід</translation>
    </message>
    <message>
        <source>Each taon draws its path over this many last steps; off: no trails</source>
        <translation>Кожен таон малює свій шлях за стільки останніх кроків; вимк.: без слідів</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Колір за</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Групою</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкістю</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Кінетичною енергією</translation>
    </message>
</context>
<context>
    <name>velmora::TaonPicker</name>
    <message>
        <source>Taon %1, group %2: x = %3, y = %4, z = %5</source>
        <translation>Таон %1, група %2: x = %3, y = %4, z = %5</translation>
    </message>
</context>
</TS>
