<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Oharra</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Gutuna / ANSI A</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Gutun-azala Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arkitektoa A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arkitektoa B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arkitektoa C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arkitektoa D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arkitektoa E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Gutuna Extra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Gutuna Small</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Gutun-azala You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Gutun-azala US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Gutun-azala US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Gutun-azala US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Gutun-azala US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Gutun-azala PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Gutun-azala PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Gutun-azala PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Gutun-azala PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Gutun-azala PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Gutun-azala PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Gutun-azala PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Gutun-azala PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Gutun-azala PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Gutun-azala C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Gutun-azala DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Gutun-azala B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Gutun-azala B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Gutun-azala B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Gutun-azala C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Gutun-azala C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Gutun-azala C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Gutun-azala C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Gutun-azala C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Gutun-azala C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Gutun-azala C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Gutun-azala C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Exekutiboa (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pertsonalizatua</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Exekutiboa (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Posta-txartela</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Gutun-azala Invite</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Gutun-azala Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Gutun-azala Chou 4</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Akordeoi-tolestua German (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Gutun-azala PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Gutun-azala Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Gutun-azala Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Gutun-azala US 9</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Akordeoi-tolestua US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Akordeoi-tolestua German Legal (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Pertsonalizatua (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Pertsonalizatua (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Pertsonalizatua (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Pertsonalizatua (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Pertsonalizatua (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Pertsonalizatua (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Gutuna Plus</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Gutun-azala Italian</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Posta-txartel bikoitza</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Gutun-azala Personal</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularioa</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>beheko marjina</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papera</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paper-iturria:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>eskuineko marjina</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marjinak</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pertsonalizatua</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontala</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Orrialdearen diseinua</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Zabalera:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientazioa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Bertikala</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Orrialdeen ordena:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>goiko marjina</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ezkerreko marjina</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Orrialde-tamaina:</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Bertikal alderantzizkoa</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetroak (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Puntuak (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Orrialdeak orriko:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Hazbeteak (in)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Horizontal alderantzizkoa</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altuera:</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Orrialde bikoitiak</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Aukerak &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Aukerak &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Ezkerretik eskuinera, goitik behera</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Eskuinetik ezkerrera, behetik gora</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF fitxategia idatzi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Inprimatu</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«Orrialdeak orriko» eta «Orrialde multzoa» aukerak ezin dira batera erabili.
Desaktibatu horietako bat.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 badago lehendik.
Gainidatzi nahi duzu?</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Ezkerretik eskuinera, behetik gora</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Orrialde bakoitiak</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fitxategi lokala</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Inprimatu fitxategi batean (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Inprimatu fitxategi batean...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikoa</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Eskuinetik ezkerrera, goitik behera</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Behetik gora, ezkerretik eskuinera</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>«Nondik» balioa ezin da «Nora» balioa baino handiagoa izan.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Orrialde guztiak</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 karpeta bat da.
Aukeratu beste fitxategi-izen bat.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ezin da %1 fitxategian idatzi.
Aukeratu beste fitxategi-izen bat.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Behetik gora, eskuinetik ezkerrera</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Goitik behera, ezkerretik eskuinera</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Goitik behera, eskuinetik ezkerrera</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>hona:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularioa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bat ere ez</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Koloretan</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Inprimatu dena</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Uneko orrialdea</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Hautapena</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Alde luzea</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopiak</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Inprimatzeko tartea</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Kolore modua</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Irteeraren ezarpenak</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Alderantzizko ordena</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grisen eskalan</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Alde laburra</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Ordenatu kopiak</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopiak:</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Orrialdeak, hemendik:</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Orrialde multzoa:</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Bi aldeetan inprimatzea</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Inprimatzeko aurrebista</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Doitu orrialdera</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Handiagotu</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontala</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Txikiagotu</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Doitu zabalerara</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Bertikala</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Orrialdearen konfigurazioa</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Orrialdearen konfigurazioa</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Erakutsi orrialde guztien ikuspegia</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Lehen orrialdea</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Azken orrialdea</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Erakutsi orrialde bakarra</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Esportatu PDFra</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Aurreko orrialdea</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Hurrengo orrialdea</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Erakutsi aurrez aurreko orrialdeak</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularioa</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Mota:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Izena:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Irteerako &amp;fitxategia:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propietateak</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aurrebista</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Inprimagailua</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Kokalekua:</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Lana</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Amaiera:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bat ere ez</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Azal-orriak</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Gaua (18:00etatik 05:59ra)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Ordu jakin bat</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Fakturazio-informazioa:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Programatutako inprimatzea:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Sekretua</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Sekretu gorena</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Hasiera:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Eguna (06:00etatik 17:59ra)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Bigarren txanda (16:00etatik 23:59ra)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Lanen kontrola</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Asteburua (larunbatetik igandera)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estandarra</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Sailkatua</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Hirugarren txanda (00:00etatik 07:59ra)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Mantendu mugagabe</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Inprimatu berehala</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidentziala</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Lanaren lehentasuna:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Sailkatu gabea</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularioa</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Orrialdea</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Job Options</source>
        <translation>Lanaren aukerak</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Inprimagailuaren propietateak</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Bi aldeetan inprimatzea</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desaktibatuta</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Alde luzetik koadernatuta</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Alde laburretik koadernatuta</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Orrialdeak</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Aurreratua</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Orrialdearen konfigurazioko gatazkak</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Gatazkak daude orrialdearen konfigurazioko aukeretan. Zuzendu nahi dituzu?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Aukera aurreratuetako gatazkak</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Gatazkak daude aukera aurreratu batzuetan. Zuzendu nahi dituzu?</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Idatzi orrialdeak edo tarteak komaz bereizita. Tarte bat marratxo batez bereizitako bi zenbaki dira. Adibidez: 3,5-7,9 idatzita 3, 5, 6, 7 eta 9. orrialdeak inprimatzen dira.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Orrialdeen definizio baliogabea</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 idazkerak ez du sintaxi zuzena: bereizi orrialdeak eta tarteak «,» ikurrarekin, zehaztu tarteak «-» ikurrarekin eta egiaztatu tarteak ez direla gainjartzen.</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Aukera batzuk bateraezinak dira. Zuzendu itzazu.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Bi aldeetan inprimatzeko gatazkak</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Gatazkak daude bi aldeetan inprimatzeko ezarpenetan. Zuzendu nahi dituzu?</translation>
    </message>
</context>
</TS>
