// Qt's own dialogs, as the program opens them, show no text in English in
// either interface language: every text Qt asks its translation for while
// a dialog is built and shown is recorded, and none of those sources may be
// what the user sees. Nor does a translation give one access key to two
// captions of one window or menu.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "program/shell/arranque/TextosQt.h"
#include "program/shell/dialogos/DialogoArchivo.h"
#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

// Searched first, it translates nothing and notes every source text asked.
class Anotador : public QTranslator {
 public:
  QString translate(const char*, const char* fuente, const char*, int) const override {
    if (fuente) fuentes_.insert(QString::fromUtf8(fuente));
    return {};
  }
  bool isEmpty() const override { return false; }

  const QSet<QString>& Fuentes() const { return fuentes_; }

 private:
  mutable QSet<QString> fuentes_;
};

// Texts that read the same in English and in the interface language.
bool Admitido(const QString& texto) {
  static const QSet<QString> lista = {
      // Names of paper sizes and type units, the same in every language.
      QStringLiteral("Super A"),
      QStringLiteral("Super B"),
      QStringLiteral("ANSI C"),
      QStringLiteral("ANSI D"),
      QStringLiteral("ANSI E"),
      QStringLiteral("Cicero (CC)"),
      QStringLiteral("Didot (DD)"),
      QStringLiteral("Ledger / ANSI B"),
      QStringLiteral("Statement"),
      QStringLiteral("Quarto"),
      QStringLiteral("Arch A"),
      QStringLiteral("Arch B"),
      QStringLiteral("Arch C"),
      QStringLiteral("Arch D"),
      QStringLiteral("Arch E"),
      // Spanish words written as in English.
      QStringLiteral("Color"),
      QStringLiteral("Legal"),
      QStringLiteral("Folio (8.27 x 13 in)"),
  };
  if (lista.contains(texto)) return true;
  // Numbers, units and paper codes ("1 (1x1)", "mm", "A4", "JIS B5"): no
  // word of more than three letters.
  static const QRegularExpression palabra(QStringLiteral("[A-Za-z]{4,}"));
  return !palabra.match(texto).hasMatch();
}

void Anadir(QStringList& textos, const QString& texto) {
  QString limpio = texto;
  limpio.remove(u'&');
  limpio = limpio.section(u'\t', 0, 0).trimmed();
  if (!limpio.isEmpty()) textos << limpio;
}

// What `ventana` shows or can show: its title; the texts, tips and items
// of its labels, buttons, group boxes, tabs, lists, headings and actions.
// A widget hidden on purpose is left out; one on a tab not shown is not.
QStringList Textos(QWidget* ventana) {
  QStringList textos;
  Anadir(textos, ventana->windowTitle());
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (w->isHidden() && !w->parentWidget()->inherits("QStackedWidget")) continue;
    Anadir(textos, w->toolTip());
    if (auto* etiqueta = qobject_cast<QLabel*>(w)) Anadir(textos, etiqueta->text());
    if (auto* boton = qobject_cast<QAbstractButton*>(w)) Anadir(textos, boton->text());
    if (auto* grupo = qobject_cast<QGroupBox*>(w)) Anadir(textos, grupo->title());
    if (auto* pestanas = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < pestanas->count(); ++i) Anadir(textos, pestanas->tabText(i));
    if (auto* lista = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < lista->count(); ++i) Anadir(textos, lista->itemText(i));
    if (auto* cabecera = qobject_cast<QHeaderView*>(w); cabecera && cabecera->model())
      for (int i = 0; i < cabecera->count(); ++i)
        Anadir(textos, cabecera->model()->headerData(i, cabecera->orientation()).toString());
  }
  for (const QAction* accion : ventana->findChildren<QAction*>()) {
    Anadir(textos, accion->text());
    Anadir(textos, accion->toolTip());
  }
  return textos;
}

// The access key a caption gives, as Qt reads it (none for "&&").
int Tecla(const QString& rotulo) {
  const QKeySequence tecla = QKeySequence::mnemonic(rotulo);
  return tecla.isEmpty() ? 0 : static_cast<int>(tecla[0].key());
}

// The captions of the controls `ventana` shows that take an access key (its
// buttons, and the labels that lead to a control), by key.
QMap<int, QStringList> TeclasDe(const QWidget* ventana) {
  QMap<int, QStringList> porTecla;
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString rotulo;
    if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) rotulo = boton->text();
    if (const auto* etiqueta = qobject_cast<const QLabel*>(w); etiqueta && etiqueta->buddy())
      rotulo = etiqueta->text();
    if (const int tecla = Tecla(rotulo)) porTecla[tecla] << rotulo;
  }
  return porTecla;
}

// "Alt+N &Name:, Alt+O &Open", for a failure's message.
std::string Describir(const QMap<int, QStringList>& porTecla) {
  QStringList partes;
  for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it)
    partes << QKeySequence(it.key() | Qt::ALT).toString() + u' ' + it->join(u' ');
  return partes.join(QStringLiteral(", ")).toStdString();
}

struct Idioma {
  int32_t base;
  const char* nombre;
};
const Idioma kIdiomas[] = {{kCastellano, "Spanish"}, {kEuskera, "Basque"}};

class DialogosQtEnIdioma : public ::testing::TestWithParam<Idioma> {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(InstalarTextosQt(GetParam().base));
    QApplication::installTranslator(&anotador_);
  }
  void TearDown() override {
    QApplication::removeTranslator(&anotador_);
    InstalarTextosQt(kCastellano);
    QStandardPaths::setTestModeEnabled(false);
  }

  // Fails for every text `ventana` shows as Qt wrote it.
  void SinIngles(QWidget* ventana, const char* cual) {
    for (const QString& texto : Textos(ventana))
      if (anotador_.Fuentes().contains(texto) && !Admitido(texto))
        ADD_FAILURE() << cual << " in " << GetParam().nombre << " shows \"" << texto.toStdString()
                      << "\"";
  }

  // Runs `abrir`, which opens a modal window, and checks that window once
  // it is on screen, then closes it.
  void SinInglesModal(const std::function<void()>& abrir, const char* cual) {
    bool visto = false;
    QTimer::singleShot(0, [&] {
      const QDeadlineTimer limite(Prueba::Plazo(5000));
      QWidget* modal = nullptr;
      while (!(modal = QApplication::activeModalWidget()) && !limite.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
      ASSERT_NE(modal, nullptr) << cual;
      visto = true;
      SinIngles(modal, cual);
      modal->close();
    });
    abrir();
    EXPECT_TRUE(visto) << cual;
  }

  Anotador anotador_;
  QTemporaryDir carpeta_;
};

TEST_P(DialogosQtEnIdioma, FileDialogsToOpenAndToSave) {
  for (const auto modo : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
    DialogoArchivo dialogo(nullptr, GetParam().base, QString(), carpeta_.path());
    dialogo.setAcceptMode(modo);
    dialogo.FiltrarFicherosTexto();
    dialogo.show();
    QApplication::processEvents();
    SinIngles(&dialogo, modo == QFileDialog::AcceptOpen ? "the open dialog" : "the save dialog");
  }
}

TEST_P(DialogosQtEnIdioma, PrintDialogWithItsOptionsAndProperties) {
  QPrinter impresora;
  impresora.setOutputFileName(carpeta_.filePath(QStringLiteral("salida.pdf")));
  QPrintDialog dialogo(&impresora);
  dialogo.show();
  // The options pages, shown: the button reads "Options >>" in any language.
  for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
    if (boton->text().endsWith(QStringLiteral(">>"))) boton->click();
  QApplication::processEvents();
  SinIngles(&dialogo, "the print dialog");
  QPushButton* propiedades = dialogo.findChild<QPushButton*>(QStringLiteral("properties"));
  ASSERT_NE(propiedades, nullptr);
  ASSERT_TRUE(propiedades->isEnabled());
  SinInglesModal([&] { propiedades->click(); }, "the printer's properties");
}

// Alt and the access key of the print button print: no other control of the
// dialog takes that key.
TEST_P(DialogosQtEnIdioma, TheAccessKeyOfThePrintButtonPrints) {
  QPrinter impresora;
  impresora.setOutputFileName(carpeta_.filePath(QStringLiteral("salida.pdf")));
  QPrintDialog dialogo(&impresora);
  QAbstractButton* imprimir = nullptr;
  for (const QDialogButtonBox* botones : dialogo.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* boton : botones->buttons())
      if (botones->buttonRole(boton) == QDialogButtonBox::AcceptRole) imprimir = boton;
  ASSERT_NE(imprimir, nullptr);
  const QString texto = imprimir->text();
  const int tecla = Tecla(texto);
  ASSERT_NE(tecla, 0) << texto.toStdString();
  bool impreso = false;
  QObject::connect(&dialogo, &QDialog::accepted, [&impreso] { impreso = true; });
  dialogo.show();
  dialogo.activateWindow();
  QApplication::setActiveWindow(&dialogo);
  QApplication::processEvents();
  // No other control the dialog shows answers to the same key.
  EXPECT_EQ(TeclasDe(&dialogo).value(tecla), QStringList{texto}) << Describir(TeclasDe(&dialogo));
  QTest::keyClick(&dialogo, static_cast<Qt::Key>(tecla), Qt::AltModifier);
  // An access key clicks its button as the mouse does, after a moment.
  const QDeadlineTimer limite(2000);
  while (!impreso && !limite.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(impreso) << QKeySequence(tecla | Qt::ALT).toString().toStdString() << " in "
                       << GetParam().nombre;
}

// The backup and the restore dialogs show the captions with access keys of
// the program's other file dialogs, to save and to open, each key once: the
// check of Qt's windows below covers them with those.
TEST_P(DialogosQtEnIdioma, BackupAndRestoreDialogsGiveTheAccessKeysOfTheOtherFileDialogs) {
  const struct {
    const char* nombre;
    QFileDialog::AcceptMode modo;
    void (*abrir)(Tressa::cSaveAsRestore&);
  } casos[] = {
      {"dlgCrearCopia", QFileDialog::AcceptSave,
       [](Tressa::cSaveAsRestore& copia) { copia.CrearBackup(); }},
      {"dlgRestaurarCopia", QFileDialog::AcceptOpen,
       [](Tressa::cSaveAsRestore& copia) { static_cast<void>(copia.CrearRestore()); }},
  };
  for (const auto& caso : casos) {
    DialogoArchivo otro(nullptr, GetParam().base, QString(), carpeta_.path());
    otro.setAcceptMode(caso.modo);
    otro.FiltrarFicherosTexto();
    otro.show();
    QApplication::processEvents();
    const QMap<int, QStringList> esperadas = TeclasDe(&otro);
    otro.close();
    ASSERT_FALSE(esperadas.isEmpty());

    Tressa::cSaveAsRestore copia;
    copia.Idioma = GetParam().base;
    copia.Filtro = QStringLiteral("mdb|*.mdb");
    copia.RutaOrigen = copia.RutaDestino = carpeta_.path();
    copia.ArchivoOrigen = copia.ArchivoDestino = QStringLiteral("718Mod_bak.mdb");
    QMap<int, QStringList> suyas;
    Prueba::CuandoAparezca(QString::fromLatin1(caso.nombre), [&suyas](QWidget* dialogo) {
      suyas = TeclasDe(dialogo);
      dialogo->close();
    });
    caso.abrir(copia);
    EXPECT_EQ(Describir(suyas), Describir(esperadas)) << caso.nombre << " in " << GetParam().nombre;
    for (const QStringList& rotulos : suyas)
      EXPECT_EQ(rotulos.size(), 1) << caso.nombre << " in " << GetParam().nombre << ": "
                                   << rotulos.join(QStringLiteral(" and ")).toStdString();
  }
}

TEST_P(DialogosQtEnIdioma, PageSetupAndPrintPreview) {
  QPrinter impresora;
  QPageSetupDialog pagina(&impresora);
  pagina.show();
  QApplication::processEvents();
  SinIngles(&pagina, "the page setup");
  QPrintPreviewDialog vista(&impresora);
  vista.show();
  QApplication::processEvents();
  SinIngles(&vista, "the print preview");
}

TEST_P(DialogosQtEnIdioma, MessageBoxButtons) {
  QMessageBox caja(QMessageBox::Question, QStringLiteral("-"), QStringLiteral("-"),
                   QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                       QMessageBox::YesToAll | QMessageBox::NoToAll | QMessageBox::Save |
                       QMessageBox::Open | QMessageBox::Close | QMessageBox::Retry |
                       QMessageBox::Ignore | QMessageBox::Abort | QMessageBox::Help);
  caja.show();
  SinIngles(&caja, "a message box");
}

TEST_P(DialogosQtEnIdioma, TextBoxContextMenus) {
  QLineEdit linea(QStringLiteral("texto"));
  std::unique_ptr<QMenu> menuLinea(linea.createStandardContextMenu());
  SinIngles(menuLinea.get(), "a text box's menu");
  QPlainTextEdit varias(QStringLiteral("texto"));
  std::unique_ptr<QMenu> menuVarias(varias.createStandardContextMenu());
  SinIngles(menuVarias.get(), "a text area's menu");
}

// Qt's windows and menus that the program shows, each with the captions of
// the controls and items that stand in it together, by Qt's context (a
// caption with an access key, and those a translation might give one).
// Alt and a key, or the key in a menu, reach one control only when no other
// caption of the same window or menu takes that key.
struct TextosDeContexto {
  const char* contexto;
  std::vector<const char*> fuentes;
};
struct VentanaQt {
  const char* nombre;
  std::vector<TextosDeContexto> textos;
};

const TextosDeContexto kCancelar = {"QPlatformTheme", {"Cancel"}};
const std::vector<const char*> kMenuTexto = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                             "&Paste", "Delete", "Select All"};
// The printer part of the print dialog, with and without its options.
const TextosDeContexto kImpresora = {"QPrintWidget", {"&Name:", "P&roperties", "Output &file:"}};

const VentanaQt kVentanasQt[] = {
    {"the file dialog, to open or to save, the restore and the backup dialogs "
     "included (a folder's name typed in the save dialog turns Save into Open)",
     {{"QFileDialog", {"Look in:", "File &name:", "Files of type:", "&Open", "&Save"}}, kCancelar}},
    {"the file dialog choosing a folder (Qt's own; the program asks for files)",
     {{"QFileDialog", {"Look in:", "Directory:", "Files of type:", "&Choose"}}, kCancelar}},
    {"the file list's context menu in the file dialog",
     {{"QFileDialog", {"&Rename", "&Delete", "Show &hidden files", "&New Folder"}}}},
    {"a text box's context menu", {{"QLineEdit", kMenuTexto}}},
    {"a text area's context menu", {{"QWidgetTextControl", kMenuTexto}}},
    // Read-only: Qt offers the link's address in place of cutting and pasting.
    {"the help viewer's context menu",
     {{"QWidgetTextControl", {"&Copy", "Copy &Link Location", "Select All"}}}},
    {"a message box's buttons (any of them may stand together)",
     {{"QPlatformTheme",
       {"OK", "Cancel", "&Yes", "&No", "Yes to &All", "N&o to All", "Open", "Save", "Save All",
        "Close", "Discard", "Apply", "Reset", "Restore Defaults", "Help", "Abort", "Retry",
        "Ignore"}},
      {"QMessageBox", {"Show Details...", "Hide Details..."}}}},
    {"a working window's menu",
     {{"QMdiSubWindow",
       {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "Stay on &Top", "&Close"}}}},
    {"the print dialog", {kImpresora, {"QPrintDialog", {"&Print", "&Options >>"}}, kCancelar}},
    {"the print dialog with its options shown",
     {kImpresora,
      {"QPrintDialog", {"&Print", "&Options <<"}},
      {"QPrintSettingsOutput",
       {"Copies", "Options", "Print all", "Pages from", "Pages", "Current Page", "Selection",
        "Page Set:", "Copies:", "Collate", "Reverse", "Color", "Grayscale", "None", "Long side",
        "Short side"}},
      kCancelar}},
};

TEST_P(DialogosQtEnIdioma, NoAccessKeyIsGivenTwiceInOneWindowOrMenu) {
  for (const VentanaQt& ventana : kVentanasQt) {
    QMap<int, QStringList> porTecla;
    for (const TextosDeContexto& textos : ventana.textos)
      for (const char* fuente : textos.fuentes) {
        const QString rotulo = QCoreApplication::translate(textos.contexto, fuente);
        if (const int tecla = Tecla(rotulo))
          porTecla[tecla] << QStringLiteral("%1 \"%2\" (\"%3\")")
                                 .arg(QLatin1String(textos.contexto), rotulo,
                                      QString::fromUtf8(fuente));
      }
    for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it)
      if (it->size() > 1)
        ADD_FAILURE() << ventana.nombre << " in " << GetParam().nombre << " gives the access key "
                      << QKeySequence(it.key()).toString().toStdString() << " to "
                      << it->join(QStringLiteral(" and ")).toStdString();
  }
}

// Every caption of our catalogues of Qt's texts that bears an access key
// stands in one of the windows above, so that the check above sees it.
TEST(TeclasDeAccesoQt, EveryAccessKeyOfOurCataloguesIsChecked) {
  QSet<QString> vistos;
  for (const VentanaQt& ventana : kVentanasQt)
    for (const TextosDeContexto& textos : ventana.textos)
      for (const char* fuente : textos.fuentes)
        vistos.insert(QLatin1String(textos.contexto) + u'|' + QString::fromUtf8(fuente));
  int conTecla = 0;
  for (const char* catalogo : {"qtbase_eu.ts", "qtbase_es_complemento.ts"}) {
    QFile archivo(
        Prueba::ArchivoFuente(QStringLiteral("program/resources/") + QLatin1String(catalogo)));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << catalogo;
    QXmlStreamReader xml(&archivo);
    QString contexto;
    QString fuente;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"name") {
        contexto = xml.readElementText();
      } else if (xml.name() == u"source") {
        fuente = xml.readElementText();
      } else if (xml.name() == u"translation" && (Tecla(xml.readElementText()) || Tecla(fuente))) {
        ++conTecla;
        EXPECT_TRUE(vistos.contains(contexto + u'|' + fuente))
            << catalogo << ": " << contexto.toStdString() << " \"" << fuente.toStdString()
            << "\" is in no window of the access-key check";
      }
    }
    EXPECT_FALSE(xml.hasError()) << catalogo << ": " << xml.errorString().toStdString();
  }
  EXPECT_GE(conTecla, 30);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, DialogosQtEnIdioma, ::testing::ValuesIn(kIdiomas),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

}  // namespace
