/*
 * Opens the program's file dialog in Spanish and in Basque over a temporary folder, and compares
 * its headings, cells, tips, filters and overwrite question with the expected texts; one test
 * measures widths instead. Qt fills the listing while events run, so the helpers keep processing
 * events until the wanted state is there. Qt's translations belong to the whole application: a
 * test that reads them installs them before it builds the dialog, and the fixture puts Spanish
 * back afterwards.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/arranque/TextosQt.h"
#include "program/shell/dialogos/DialogoArchivo.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

const QString kCopia =
    QStringLiteral("copia-de-seguridad-del-declarante-con-un-nombre-bastante-largo.mdb");

// Processes events until `hecho` holds, for at most five seconds (scaled by
// Plazo).
bool Esperar(const std::function<bool()>& hecho) {
  const QDeadlineTimer limite(Prueba::Plazo(5000));
  while (!hecho() && !limite.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  // Asked once more, so a condition met in the last round still counts; false means the time ran
  // out. `hecho` therefore runs at least twice and must bear repeating.
  return hecho();
}

struct Idioma {
  int32_t base;
  // In the order of the model's columns: the index here is the section number asked of the header.
  QStringList columnas;
  QStringList botones;  // tool tips of the navigation buttons
  QString carpeta;
  QString archivo;
  QString fecha;  // 2017-12-26 13:11 as the listing writes it
  QStringList filtros;
};

const Idioma kIdiomas[] = {
    {kCastellano,
     {"Nombre", "Tamaño", "Tipo", "Última modificación"},
     {"Atrás", "Siguiente", "Directorio superior", "Crear nueva carpeta", "Vista de lista",
      "Vista detallada"},
     "Carpeta",
     "Archivo MDB",
     "26/12/2017 13:11",
     {"Todos los ficheros (*)", "Ficheros de texto (*.dat *.txt)"}},
    {kEuskera,
     {"Izena", "Tamaina", "Mota", "Aldatze-data"},
     {"Atzera", "Aurrera", "Goiko karpeta", "Sortu karpeta berria", "Zerrenda-ikuspegia",
      "Xehetasun-ikuspegia"},
     "Karpeta",
     "MDB fitxategia",
     "2017/12/26 13:11",
     {"Fitxategi guztiak (*)", "Testu-fitxategiak (*.dat *.txt)"}},
};

// A folder holding one sub-folder and one long-named copy of 5000 bytes.
// Qt's file dialog keeps its places and history in the user's settings: the
// tests keep theirs apart.
class DialogoArchivoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(QDir(carpeta_.path()).mkdir(QStringLiteral("Copias")));
    QFile copia(Ruta(kCopia));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(QByteArray(5000, 'x'));
    copia.close();
    // Opened again because setFileTime needs an open file; the close before it has flushed the
    // 5000 bytes, so no later write replaces the date.
    ASSERT_TRUE(copia.open(QIODevice::ReadWrite));
    // The listing shows no seconds: 13:11:40 is expected as 13:11, cut and not rounded.
    ASSERT_TRUE(copia.setFileTime(QDateTime(QDate(2017, 12, 26), QTime(13, 11, 40)),
                                  QFileDevice::FileModificationTime));
  }
  // Runs after a failed ASSERT too, so a test that stops halfway in Basque does not leave that
  // language to the next one.
  void TearDown() override {
    InstalarTextosQt(kCastellano);
    QStandardPaths::setTestModeEnabled(false);
  }

  QString Ruta(const QString& nombre) const { return QDir(carpeta_.path()).filePath(nombre); }

  // Each test has a fixture of its own, hence a new folder, deleted with its contents when the
  // fixture goes.
  QTemporaryDir carpeta_;
};

// The tree is the detailed view, with one column per detail. The dialog owns it, so the pointer
// must not outlive the dialog.
QTreeView* Vista(DialogoArchivo& dialogo) { return dialogo.findChild<QTreeView*>(); }

// The listed row of `nombre`, once Qt has read its details.
QStringList Fila(DialogoArchivo& dialogo, const QString& nombre) {
  QTreeView* vista = Vista(dialogo);
  const QAbstractItemModel* modelo = vista->model();
  QStringList fila;
  Esperar([&] {
    // Each round starts afresh: cells kept from an earlier round would make eight, and the size
    // would never be 4.
    fila.clear();
    for (int r = 0; r < modelo->rowCount(vista->rootIndex()); ++r) {
      if (modelo->index(r, 0, vista->rootIndex()).data().toString() != nombre) continue;
      for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c)
        fila << modelo->index(r, c, vista->rootIndex()).data().toString();
    }
    // The date tells that the details have arrived; the size cannot, as a folder's stays empty. If
    // time runs out the last reading is returned, empty when the name is not listed, so callers
    // check the size first.
    return fila.size() == 4 && !fila[3].isEmpty();
  });
  return fila;
}

TEST_F(DialogoArchivoPrueba, ColumnsAndButtonsSpeakTheInterfaceLanguage) {
  for (const Idioma& idioma : kIdiomas) {
    SCOPED_TRACE(idioma.base);
    ASSERT_TRUE(InstalarTextosQt(idioma.base));
    DialogoArchivo dialogo(nullptr, idioma.base, QStringLiteral("t"), carpeta_.path());
    dialogo.show();
    const QLocale locale = LocaleIdioma(idioma.base);

    const QStringList copia = Fila(dialogo, kCopia);
    ASSERT_EQ(copia.size(), 4);
    // Worked out by the locale, since the decimal mark changes with it: by Qt's defaults 5000 /
    // 1024 gives 4.88 KiB.
    EXPECT_EQ(copia[1], locale.formattedDataSize(5000));
    EXPECT_EQ(copia[2], idioma.archivo);
    EXPECT_EQ(copia[3], idioma.fecha);
    const QStringList carpeta = Fila(dialogo, QStringLiteral("Copias"));
    ASSERT_EQ(carpeta.size(), 4);
    EXPECT_EQ(carpeta[1], QString());
    EXPECT_EQ(carpeta[2], idioma.carpeta);

    const QAbstractItemModel* modelo = Vista(dialogo)->model();
    for (int c = 0; c < idioma.columnas.size(); ++c)
      EXPECT_EQ(modelo->headerData(c, Qt::Horizontal).toString(), idioma.columnas[c]);
    QStringList botones;
    for (const QToolButton* boton : dialogo.findChildren<QToolButton*>())
      botones << boton->toolTip();
    // Only these tips are required; other tool buttons in the dialog do no harm.
    for (const QString& boton : idioma.botones)
      EXPECT_TRUE(botones.contains(boton)) << boton.toStdString();
  }
}

// No translation is installed here: the filter names must follow the language handed to the
// constructor.
TEST_F(DialogoArchivoPrueba, RecordFileFiltersAreNamedInTheInterfaceLanguage) {
  for (const Idioma& idioma : kIdiomas) {
    SCOPED_TRACE(idioma.base);
    DialogoArchivo dialogo(nullptr, idioma.base, QStringLiteral("t"), carpeta_.path());
    dialogo.FiltrarFicherosTexto();
    EXPECT_EQ(dialogo.nameFilters(), idioma.filtros);
  }
}

TEST_F(DialogoArchivoPrueba, OpensWideEnoughForWholeNamesSizesTypesAndDates) {
  const struct {
    const char* caso;
    QString nombre;
    bool cabe;  // whether the whole listing fits on the screen
  } casos[] = {
      {"a usual name", QStringLiteral("718Mod_bak-2026-03-09.mdb"), true},
      {"a name longer than the screen", QString(150, u'n') + QStringLiteral(".mdb"), false},
  };
  for (const auto& caso : casos) {
    for (const Idioma& idioma : kIdiomas) {
      SCOPED_TRACE(caso.caso);
      SCOPED_TRACE(idioma.base);
      // One folder per case, so the listing holds a single file. The Basque round finds folder and
      // file already there, which mkpath and WriteOnly both accept.
      const QString carpeta = Ruta(QString::fromLatin1(caso.caso));
      ASSERT_TRUE(QDir().mkpath(carpeta));
      QFile archivo(QDir(carpeta).filePath(caso.nombre));
      ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
      archivo.close();
      InstalarTextosQt(idioma.base);
      DialogoArchivo dialogo(nullptr, idioma.base, QStringLiteral("t"), carpeta);
      // A place with a long name, as a user's home folder may have.
      const QString lugar = Ruta(QStringLiteral("copias de la asesoría"));
      ASSERT_TRUE(QDir().mkpath(lugar));
      dialogo.setSidebarUrls({QUrl::fromLocalFile(lugar)});
      dialogo.show();
      ASSERT_EQ(Fila(dialogo, caso.nombre).size(), 4);
      QTreeView* vista = Vista(dialogo);
      const QAbstractItemView* lista = vista;  // the column's hint is public here
      const int pantalla = dialogo.screen()->availableGeometry().width();
      // The dialog widens once Qt has listed the folder.
      EXPECT_TRUE(Esperar([&] {
        // A listing that fits must need no sideways scrolling; one that does not must stop the
        // dialog at exactly the screen's available width.
        return caso.cabe ? vista->header()->length() <= vista->viewport()->width()
                         : dialogo.width() == pantalla;
      })) << vista->header()->length()
          << " " << vista->viewport()->width() << " " << dialogo.width() << " " << pantalla;
      // No column is cut: a listing wider than the screen scrolls.
      for (int c = 0; c < 4; ++c)
        EXPECT_GE(vista->header()->sectionSize(c), lista->sizeHintForColumn(c)) << c;
      // Nor are the places beside it.
      const auto* lugares =
          qobject_cast<const QAbstractItemView*>(dialogo.findChild<QSplitter*>()->widget(0));
      // The places are taken to be the splitter's first widget; another layout would make this
      // cast fail.
      ASSERT_NE(lugares, nullptr);
      EXPECT_GE(lugares->viewport()->width(), lugares->sizeHintForColumn(0));
    }
  }
}

TEST_F(DialogoArchivoPrueba, TheOverwriteQuestionSpeaksTheInterfaceLanguage) {
  const struct {
    int32_t base;
    const char* pregunta;
    const char* si;
    const char* no;
  } casos[] = {
      {kCastellano, "ya existe.\n¿Desea reemplazarlo?", "&Sí", "&No"},
      {kEuskera, "badago lehendik.\nOrdezkatu nahi duzu?", "&Bai", "&Ez"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.base);
    InstalarTextosQt(caso.base);
    DialogoArchivo dialogo(nullptr, caso.base, QStringLiteral("t"), carpeta_.path());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.show();
    // The file exists already, which is what makes accept() ask.
    dialogo.selectFile(Ruta(kCopia));
    QString pregunta;
    QStringList botones;
    // Qt asks from inside accept(); the question is answered No.
    QTimer::singleShot(0, [&] {
      // Runs inside the question's own event loop, while accept() below is still waiting; that is
      // why the timer is set before the call. The file dialog was opened with show() and is not
      // modal, so the box is the first modal window.
      Esperar([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(caja, nullptr);
      // Text and captions are copied out before the click, which closes the box and lets accept()
      // return.
      pregunta = caja->text();
      for (const QAbstractButton* boton : caja->buttons()) botones << boton->text();
      caja->button(QMessageBox::No)->click();
    });
    // QFileDialog makes accept() protected, but it is public and virtual in QDialog, so the call
    // through the base still reaches the file dialog's version.
    static_cast<QDialog&>(dialogo).accept();  // as the Save button does
    // Only the ending is compared, because the question begins with the file's name.
    EXPECT_TRUE(pregunta.endsWith(QString::fromUtf8(caso.pregunta))) << pregunta.toStdString();
    EXPECT_TRUE(botones.contains(QString::fromUtf8(caso.si))) << botones.join(u'|').toStdString();
    EXPECT_TRUE(botones.contains(QString::fromUtf8(caso.no))) << botones.join(u'|').toStdString();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);  // answered No: still open, nothing chosen
    EXPECT_TRUE(dialogo.isVisible());
  }
}

}  // namespace
