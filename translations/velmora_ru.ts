<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>The taons. Drag with the left button to turn them, with the right button to roll and zoom.</source>
        <translation>Таоны. Перетаскивание левой кнопкой поворачивает их, правой — вращает в плоскости экрана и масштабирует.</translation>
    </message>
    <message>
        <source>Holds some taons in place during a run</source>
        <translation>Удерживает некоторые таоны на месте во время расчёта</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>The path of the current document</source>
        <translation>Путь текущего документа</translation>
    </message>
    <message>
        <source>Listing and commentary</source>
        <translation>Таблица и комментарий</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates; a double click shows their velocities</source>
        <translation>Координаты таонов; двойной щелчок показывает их скорости</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>The document&apos;s comment</source>
        <translation>Комментарий к документу</translation>
    </message>
    <message>
        <source>Pair factor +1 for even pairs and -1 for odd ones</source>
        <translation>Множитель пары +1 для чётных пар и -1 для нечётных</translation>
    </message>
    <message>
        <source>Pair factor -1 for every pair</source>
        <translation>Множитель пары -1 для каждой пары</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Группа 1, таоны с 1 по 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Группа 2, таоны с 21 по 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Группа 3, таоны с 41 по 60</translation>
    </message>
    <message>
        <source>dt, time step</source>
        <translation>dt, шаг времени</translation>
    </message>
    <message>
        <source>Switches out the force of group 1</source>
        <translation>Отключает силу первой группы</translation>
    </message>
    <message>
        <source>Switches out the force of group 2</source>
        <translation>Отключает силу второй группы</translation>
    </message>
    <message>
        <source>Switches out the force of group 3</source>
        <translation>Отключает силу третьей группы</translation>
    </message>
    <message>
        <source>The other form of the force of group 1</source>
        <translation>Другая форма силы первой группы</translation>
    </message>
    <message>
        <source>Slows every taon down at each step</source>
        <translation>Замедляет каждый таон на каждом шаге</translation>
    </message>
    <message>
        <source>Fills the listing after every step</source>
        <translation>Обновляет таблицу после каждого шага</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Зелёная лампа</translation>
    </message>
    <message>
        <source>Lit while no run goes</source>
        <translation>Горит, пока расчёт не идёт</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Красная лампа</translation>
    </message>
    <message>
        <source>Lit while a run goes</source>
        <translation>Горит во время расчёта</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>How far one turn or zoom moves the view</source>
        <translation>Насколько один поворот или шаг масштаба меняет изображение</translation>
    </message>
    <message>
        <source>Time step number</source>
        <translation>Номер шага</translation>
    </message>
    <message>
        <source>A double click follows or freezes it during a run</source>
        <translation>Двойной щелчок включает или замораживает его обновление во время расчёта</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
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
        <translation>Наклонить изображение вверх</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Наклонить изображение вниз</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Повернуть изображение влево</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Повернуть изображение вправо</translation>
    </message>
    <message>
        <source>Roll the view in the plane of the screen</source>
        <translation>Повернуть изображение в плоскости экрана</translation>
    </message>
    <message>
        <source>Roll the view the other way</source>
        <translation>Повернуть изображение в другую сторону</translation>
    </message>
    <message>
        <source>Stop a spinning picture</source>
        <translation>Остановить вращение спирали</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Открыть строку меню</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Go to a step</source>
        <translation>Перейти к шагу</translation>
    </message>
    <message>
        <source>Show the recorded step before</source>
        <translation>Показать предыдущий записанный шаг</translation>
    </message>
    <message>
        <source>Show the recorded step after</source>
        <translation>Показать следующий записанный шаг</translation>
    </message>
    <message>
        <source>Show the first recorded step</source>
        <translation>Показать первый записанный шаг</translation>
    </message>
    <message>
        <source>Show the last recorded step</source>
        <translation>Показать последний записанный шаг</translation>
    </message>
    <message>
        <source>Do one step</source>
        <translation>Сделать один шаг</translation>
    </message>
    <message>
        <source>Show the graphs</source>
        <translation>Показать графики</translation>
    </message>
    <message>
        <source>Fit the cloud into the scene</source>
        <translation>Вместить облако в сцену</translation>
    </message>
    <message>
        <source>Follow the cloud during a run</source>
        <translation>Следить за облаком во время расчёта</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение с плавающей точкой</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимое числовое значение</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Taon %1 at (%2) cannot be drawn.</source>
        <translation>Таон %1 в точке (%2) невозможно нарисовать.</translation>
    </message>
    <message>
        <source>not an HDF5 file</source>
        <translation>не файл HDF5</translation>
    </message>
    <message>
        <source>an HDF5 file, but no run file of Velmora</source>
        <translation>файл HDF5, но не файл прогона Velmora</translation>
    </message>
    <message>
        <source>the run&apos;s steps do not recompute: the file is damaged</source>
        <translation>шаги прогона не пересчитываются: файл повреждён</translation>
    </message>
</context>
<context>
    <name>EditionLook</name>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, 60 and  Z in positions 13, 14, 15 *</source>
        <translation>*  Блокировка X, Y, Z в позициях - 16, 17, 18, 19, 20, 57, 58, 59, 60 и  Z в позициях 13, 14, 15 *</translation>
    </message>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *</source>
        <translation>*  Блокировка X, Y, Z в позициях - 16, 17, 18, 19, 20, 40, 60  *</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>FilmDialog</name>
    <message>
        <source>Exporting the video…</source>
        <translation>Экспорт видео…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Video export progress</source>
        <translation>Ход экспорта видео</translation>
    </message>
    <message>
        <source>&amp;First step:</source>
        <translation>&amp;Первый шаг:</translation>
    </message>
    <message>
        <source>&amp;Last step:</source>
        <translation>П&amp;оследний шаг:</translation>
    </message>
    <message>
        <source>A frame &amp;every (steps):</source>
        <translation>Кадр &amp;каждые (шагов):</translation>
    </message>
    <message>
        <source>Frames a &amp;second:</source>
        <translation>Кадров в &amp;секунду:</translation>
    </message>
    <message>
        <source>Film file</source>
        <translation>Файл видео</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>О&amp;бзор…</translation>
    </message>
    <message>
        <source>Choose the film file</source>
        <translation>Выбрать файл видео</translation>
    </message>
    <message>
        <source>Film (.mp4, .webm, .gif):</source>
        <translation>Видео (.mp4, .webm, .gif):</translation>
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
        <translation>Для видео не указан файл.</translation>
    </message>
    <message>
        <source>%1: a video is written as .mp4 (H.264), .webm (VP9) or .gif</source>
        <translation>%1: видео записывается как .mp4 (H.264), .webm (VP9) или .gif</translation>
    </message>
    <message>
        <source>Step %1 comes after step %2: there is nothing to film.</source>
        <translation>Шаг %1 идёт после шага %2: снимать нечего.</translation>
    </message>
    <message>
        <source>The ffmpeg program, which encodes videos, is not on PATH (Debian: ffmpeg); no video was written.</source>
        <translation>Программы ffmpeg, которая кодирует видео, нет в PATH (Debian: ffmpeg); видео не записано.</translation>
    </message>
    <message>
        <source>ffmpeg could not make the video %1; no video was written.</source>
        <translation>ffmpeg не смог создать видео %1; видео не записано.</translation>
    </message>
    <message>
        <source>The scene&apos;s size changed while the video was made; no video was written.</source>
        <translation>Размер сцены изменился во время создания видео; видео не записано.</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>off the chart at r &lt; %1: to %2</source>
        <translation>за пределами графика при r &lt; %1: до %2</translation>
    </message>
    <message>
        <source>q = +1 (Taoscope, even pairs; odd: -1)</source>
        <translation>q = +1 (Taoscope, чётные пары; нечётные: -1)</translation>
    </message>
    <message>
        <source>q = -1 (Gravoscope)</source>
        <translation>q = -1 (Gravoscope)</translation>
    </message>
    <message>
        <source>Group 1, v form: -(1 - ln r) r^(B1/r) A1 B1 / r²</source>
        <translation>Группа 1, форма v: -(1 - ln r) r^(B1/r) A1 B1 / r²</translation>
    </message>
    <message>
        <source>Group 1: A1 B1 e^(-B1/r) / r²</source>
        <translation>Группа 1: A1 B1 e^(-B1/r) / r²</translation>
    </message>
    <message>
        <source>group 1 out (PE, E-out)</source>
        <translation>группа 1 отключена (PE, E-out)</translation>
    </message>
    <message>
        <source>Group 1 is switched out.</source>
        <translation>Группа 1 отключена.</translation>
    </message>
    <message>
        <source>No curve yet: type A1 and B1.</source>
        <translation>Кривой пока нет: введите A1 и B1.</translation>
    </message>
    <message>
        <source>groups 2, 3 out</source>
        <translation>группы 2, 3 отключены</translation>
    </message>
    <message>
        <source>group 2 out (PES1-out)</source>
        <translation>группа 2 отключена (PES1-out)</translation>
    </message>
    <message>
        <source>group 3 out (PES2-out)</source>
        <translation>группа 3 отключена (PES2-out)</translation>
    </message>
    <message>
        <source>Groups 2, 3: A (T(B) + T(C) + T(D))</source>
        <translation>Группы 2, 3: A (T(B) + T(C) + T(D))</translation>
    </message>
    <message>
        <source>Groups 2 and 3 are switched out.</source>
        <translation>Группы 2 и 3 отключены.</translation>
    </message>
    <message>
        <source>No curve yet: B, C and D of both groups must be above 0.</source>
        <translation>Кривой пока нет: B, C и D обеих групп должны быть больше 0.</translation>
    </message>
    <message>
        <source>%1 to %2 for 0 &lt; r ≤ %3</source>
        <translation>от %1 до %2 при 0 &lt; r ≤ %3</translation>
    </message>
    <message>
        <source>Group 1 force chart</source>
        <translation>График силы группы 1</translation>
    </message>
    <message>
        <source>Groups 2 and 3 force chart</source>
        <translation>График силы групп 2 и 3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Velmora Help</source>
        <translation>Справка Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;The help pages were looked for in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Файл справки не найден&lt;/h2&gt;&lt;p&gt;Не удаётся найти файл справки &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Страницы справки искали в:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
</context>
<context>
    <name>ListingModel</name>
    <message>
        <source>taon %1, %2, absent</source>
        <translation>таон %1, %2, отсутствует</translation>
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
        <translation>Перетащите, чтобы в таблице было больше строк</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Listing</source>
        <translation>Экспорт таблицы</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a taon document.
Open it anyway?</source>
        <translation>«%1» не похож на документ таонов.
Всё равно открыть?</translation>
    </message>
    <message>
        <source>Taons files (*.velm)</source>
        <translation>Файлы таонов (*.velm)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Films (*.mp4 *.webm *.gif)</source>
        <translation>Видео (*.mp4 *.webm *.gif)</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Открыть прогон</translation>
    </message>
    <message>
        <source>Run files (*.h5)</source>
        <translation>Файлы прогонов (*.h5)</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Сохранить прогон</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Open Run…</source>
        <translation>Открыть прогон…</translation>
    </message>
    <message>
        <source>Save Run…</source>
        <translation>Сохранить прогон…</translation>
    </message>
    <message>
        <source>Export Video…</source>
        <translation>Экспорт видео…</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Версия 1.1</translation>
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
        <translation> Редактирование значений гравона или таона</translation>
    </message>
    <message>
        <source>The pair force against the distance r for the parameters in the fields.
A grey legend: the fields give no curve now, so the last good curves stay.</source>
        <translation>Парная сила в зависимости от расстояния r для параметров в полях.
Серая легенда: поля сейчас не дают кривой, поэтому остаются последние правильные кривые.</translation>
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
        <translation>Гравон или таон</translation>
    </message>
    <message>
        <source>Coordinats</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>VeloCity</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>There is Gravon or Taon</source>
        <translation>Гравон или таон присутствует</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>S e r i a l   n u m b e r   o f   g r a v o n s   o r   t a o n s</source>
        <translation>П о р я д к о в ы й   н о м е р   г р а в о н а   и л и   т а о н а</translation>
    </message>
    <message>
        <source>Calculation of distance %1</source>
        <translation>Расчёт расстояния %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Результат %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Вычислить %1</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Сбросить %1</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Таоны</translation>
    </message>
    <message>
        <source>Gravons</source>
        <translation>Гравоны</translation>
    </message>
    <message>
        <source>Velo</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>Force chart</source>
        <translation>График силы</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates or velocities; a click chooses the taon to edit</source>
        <translation>Координаты или скорости таонов; щелчок выбирает таон для редактирования</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Группа 1, таоны с 1 по 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Группа 2, таоны с 21 по 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Группа 3, таоны с 41 по 60</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Distance %1, first taon</source>
        <translation>Расстояние %1, первый таон</translation>
    </message>
    <message>
        <source>Distance %1, second taon</source>
        <translation>Расстояние %1, второй таон</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The easy square</source>
        <translation>Простой квадрат</translation>
    </message>
    <message>
        <source>The text was changed. Save now?</source>
        <translation>Текст изменён. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Export Picture…</source>
        <translation>Экспорт изображения…</translation>
    </message>
    <message>
        <source>Export Listing…</source>
        <translation>Экспорт таблицы…</translation>
    </message>
    <message>
        <source>The start File not found.</source>
        <translation>Стартовый файл не найден.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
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
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>No Comment</source>
        <translation>Без комментария</translation>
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
        <translation>PE, E откл.</translation>
    </message>
    <message>
        <source>PES1-out</source>
        <translation>PES1 откл.</translation>
    </message>
    <message>
        <source>PES2-out</source>
        <translation>PES2 откл.</translation>
    </message>
    <message>
        <source>&quot;v&quot;-PE or E</source>
        <translation>&quot;v&quot;-PE / E</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Холод</translation>
    </message>
    <message>
        <source>Show Listing</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Показать изображения</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Таоны</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спираль</translation>
    </message>
    <message>
        <source>ShowSpin</source>
        <translation>Показывать вращение</translation>
    </message>
    <message>
        <source>Show Numbers of Points</source>
        <translation>Показывать номера точек</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>В центр</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>English Help</source>
        <translation>Справка на английском</translation>
    </message>
    <message>
        <source>Russian Help</source>
        <translation>Справка на русском</translation>
    </message>
    <message>
        <source>Poland Help</source>
        <translation>Справка на польском</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Шаг %1 предшествует записи: показан первый записанный шаг, %2.</translation>
    </message>
    <message>
        <source>Step %1 is not recorded yet: the last recorded step, %2, is shown.</source>
        <translation>Шаг %1 ещё не записан: показан последний записанный шаг, %2.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>The recorded steps of the run: drag to show one (%1)</source>
        <translation>Записанные шаги прогона: потяните, чтобы показать один из них (%1)</translation>
    </message>
    <message>
        <source>The step shown, of the last recorded</source>
        <translation>Показанный шаг из последнего записанного</translation>
    </message>
    <message>
        <source>Step shown</source>
        <translation>Показанный шаг</translation>
    </message>
    <message>
        <source>Go to Step…</source>
        <translation>Перейти к шагу…</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>First Recorded Step</source>
        <translation>Первый записанный шаг</translation>
    </message>
    <message>
        <source>Last Recorded Step</source>
        <translation>Последний записанный шаг</translation>
    </message>
    <message>
        <source>Go to Step</source>
        <translation>Перейти к шагу</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
</context>
<context>
    <name>velmora::CloudKeeper</name>
    <message>
        <source>Fit the Cloud</source>
        <translation>Вместить облако</translation>
    </message>
    <message>
        <source>Scale and centre the view on the present taons</source>
        <translation>Масштабировать и отцентрировать изображение по имеющимся таонам</translation>
    </message>
    <message>
        <source>Follow the Cloud</source>
        <translation>Следить за облаком</translation>
    </message>
    <message>
        <source>Keep the centre of the taons in the middle of the scene while a run goes</source>
        <translation>Держать центр таонов посередине сцены во время расчёта</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWindow</name>
    <message>
        <source>Kinetic energy</source>
        <translation>Кинетическая энергия</translation>
    </message>
    <message>
        <source>Kinetic energy, group 1</source>
        <translation>Кинетическая энергия, группа 1</translation>
    </message>
    <message>
        <source>Kinetic energy, group 2</source>
        <translation>Кинетическая энергия, группа 2</translation>
    </message>
    <message>
        <source>Kinetic energy, group 3</source>
        <translation>Кинетическая энергия, группа 3</translation>
    </message>
    <message>
        <source>|Momentum|</source>
        <translation>|Импульс|</translation>
    </message>
    <message>
        <source>Radius of gyration</source>
        <translation>Радиус инерции</translation>
    </message>
    <message>
        <source>Smallest distance</source>
        <translation>Наименьшее расстояние</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Graphs of the quantities over the run</source>
        <translation>Графики величин в ходе расчёта</translation>
    </message>
    <message>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>No samples yet: the curves grow as the run goes while this window is open.</source>
        <translation>Выборок пока нет: кривые растут в ходе расчёта, пока это окно открыто.</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Логарифмическая</translation>
    </message>
    <message>
        <source>Linear axis</source>
        <translation>Линейная ось</translation>
    </message>
    <message>
        <source>Logarithmic axis</source>
        <translation>Логарифмическая ось</translation>
    </message>
    <message>
        <source>Samples: %1; steps between samples: %2</source>
        <translation>Выборок: %1; шагов между выборками: %2</translation>
    </message>
    <message>
        <source>Save Graphs as PNG…</source>
        <translation>Сохранить графики как PNG…</translation>
    </message>
    <message>
        <source>Save Numbers as CSV…</source>
        <translation>Сохранить числа как CSV…</translation>
    </message>
    <message>
        <source>Save Graphs as PNG</source>
        <translation>Сохранить графики как PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Numbers as CSV</source>
        <translation>Сохранить числа как CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWiring</name>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
</context>
<context>
    <name>velmora::PaceBar</name>
    <message>
        <source>as fast as it goes</source>
        <translation>как можно быстрее</translation>
    </message>
    <message>
        <source>1 step a second</source>
        <translation>1 шаг в секунду</translation>
    </message>
    <message>
        <source>%1 steps a second</source>
        <translation>%1 шагов в секунду</translation>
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
        <translation>Темп: шагов в секунду, вплоть до максимального; замедлите расчёт, чтобы следить за ним</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Do one step (%1)</source>
        <translation>Сделать один шаг (%1)</translation>
    </message>
    <message>
        <source>Step and time</source>
        <translation>Шаг и время</translation>
    </message>
    <message>
        <source>The step and the time t, the sum of dt over the steps done</source>
        <translation>Шаг и время t, сумма dt по выполненным шагам</translation>
    </message>
    <message>
        <source>%1 t=%2</source>
        <translation>%1 t=%2</translation>
    </message>
    <message>
        <source>Step %1; the time t, the sum of dt over the steps done: %2</source>
        <translation>Шаг %1; время t, сумма dt по выполненным шагам: %2</translation>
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
        <translation> (не показано, не конечные: %1)</translation>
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
        <translation>Следы</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source> steps</source>
        <translation> шагов</translation>
    </message>
    <message>
        <source>Trails: steps each trail keeps</source>
        <translation>Следы: сколько шагов хранит каждый след</translation>
    </message>
    <message>
        <source>Each taon draws its path over this many last steps; off: no trails</source>
        <translation>Каждый таон рисует свой путь за столько последних шагов; выкл.: без следов</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Цвет по</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группе</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорости</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Кинетической энергии</translation>
    </message>
</context>
<context>
    <name>velmora::TaonPicker</name>
    <message>
        <source>Taon %1, group %2: x = %3, y = %4, z = %5</source>
        <translation>Таон %1, группа %2: x = %3, y = %4, z = %5</translation>
    </message>
</context>
</TS>
