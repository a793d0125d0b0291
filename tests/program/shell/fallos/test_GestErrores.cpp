/*
 * Checks what becomes of a fault as it leaves the procedures that met it: wrappers such as
 * ConLugarYSalto put their place before the description as the exception climbs, and AtenderEvento
 * stops it at the event, where the error window shows it and a log goes to the temporary folder. A
 * test that opens the window first gives CuandoAparezca a callback that reads the fields and
 * closes it, as nothing else would answer it. CarpetaTemporal points TMPDIR at a folder of its
 * own, so that the logs land there.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/RegistroError.h"
#include "tests/support/program/Modales.h"

namespace {

using Kendrum::Fallo;

// The temporary folder of the program, for the length of one test.
class CarpetaTemporal {
 public:
  // Both members are built before this body runs, so dir_ is made under the old TMPDIR and only
  // then becomes the new one.
  CarpetaTemporal() : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toUtf8()); }
  // The body runs before the members are destroyed, so TMPDIR has left the folder by the time dir_
  // deletes it.
  ~CarpetaTemporal() { qputenv("TMPDIR", anterior_); }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray anterior_;
};

TEST(GestionarError, FirstFormKeepsNumberSourceAndHelp) {
  try {
    ConLugarYSalto(QStringLiteral("cGeneral.X"), [] {
      throw Fallo(3024, QStringLiteral("Kendrum"), QStringLiteral("old"), QStringLiteral("ayuda"),
                  7);
    });
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), 3024);
    EXPECT_EQ(f.Origen(), QStringLiteral("Kendrum"));
    EXPECT_EQ(f.Descripcion(), QStringLiteral("cGeneral.X\r\nold"));
    EXPECT_EQ(f.ArchivoAyuda(), QStringLiteral("ayuda"));
    EXPECT_EQ(f.ContextoAyuda(), 7);
  }
}

TEST(GestionarError, LibraryFaultThroughTwoProceduresListsOutermostFirst) {
  CarpetaTemporal temporal;
  QString descripcion;
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* v) {
    descripcion = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtError_3"))->toPlainText();
    v->close();
  });
  AtenderEvento(QStringLiteral("MDI718"), QStringLiteral("MDI718.mnuPrueba_Click"), [] {
    ConLugarDelante(QStringLiteral("MDI718.HabilitarMenu"), [] {
      ConLugarYSalto(QStringLiteral("cGeneral.InicializarContadores"), [] {
        Kendrum::ConLugar(QStringLiteral("cDatosGenerales.NumeroDeclarantes "), [] {
          throw Fallo(3024, Kendrum::kOrigenKendrum, QStringLiteral("missing"));
        });
      });
    });
  });
  // The text box gives its line ends back as \n, so the \r\n that ConLugarYSalto adds is looked
  // for as \n. indexOf gives -1 for a place that is missing, and the checks below catch that too:
  // menu must be 0 and each later position greater than the one before.
  const int menu = descripcion.indexOf(QStringLiteral("MDI718.HabilitarMenu"));
  const int clase = descripcion.indexOf(QStringLiteral("cGeneral.InicializarContadores\n"));
  const int biblioteca =
      descripcion.indexOf(QStringLiteral("cDatosGenerales.NumeroDeclarantes missing"));
  EXPECT_EQ(menu, 0) << descripcion.toStdString();
  EXPECT_LT(menu, clase);
  EXPECT_LT(clase, biblioteca);
}

TEST(GestionarError, StandardExceptionTravelsAsInternalFault) {
  try {
    // An exception that is not a Fallo leaves the wrapper as one: number 51, with what() as the
    // description after the place.
    ConLugarYSalto(QStringLiteral("cGeneral.X"), []() -> int { throw std::out_of_range("idx"); });
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), 51);
    EXPECT_EQ(f.Descripcion(), QStringLiteral("cGeneral.X\r\nidx"));
  }
}

TEST(GestErrores, FaultInHandlerOpensCollapsedWindowThatExpandsAndLogs) {
  CarpetaTemporal temporal;
  const QString descripcion = QStringLiteral("MDI718.Prueba\r\nfirst line\r\nsecond line");
  QString rutaRegistro;
  bool visto = false;
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* v) {
    visto = true;
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Error..."));
    EXPECT_EQ(v->height(), Pixeles(2040));
    auto* detalles = Prueba::Hijo<QFrame>(v, QStringLiteral("Frame1_1"));
    auto* mas = Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdMas"));
    ASSERT_TRUE(detalles && mas);
    EXPECT_FALSE(detalles->isVisible());
    EXPECT_EQ(mas->text(), QStringLiteral("Ver detalles >>"));
    EXPECT_EQ(Prueba::Hijo<QLineEdit>(v, QStringLiteral("txtError_0"))->text(),
              QStringLiteral("MDI718"));
    EXPECT_EQ(Prueba::Hijo<QLineEdit>(v, QStringLiteral("txtError_1"))->text(),
              QStringLiteral("MDI718.mnuPrueba_Click"));
    // The path is taken from the window because the file name carries the moment of the fault,
    // which the test cannot know beforehand.
    rutaRegistro = Prueba::Hijo<QLineEdit>(v, QStringLiteral("txtError_2"))->text();

    mas->click();
    EXPECT_EQ(v->height(), Pixeles(4960));
    EXPECT_FALSE(mas->isEnabled());
    EXPECT_TRUE(detalles->isVisible());
    EXPECT_EQ(Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtError_3"))->toPlainText(),
              QStringLiteral("MDI718.Prueba\nfirst line\nsecond line"));
    Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
  });

  bool siguio = false;
  AtenderEvento(QStringLiteral("MDI718"), QStringLiteral("MDI718.mnuPrueba_Click"),
                [&] { throw Fallo(5, kOrigenVertalo, descripcion); });
  // Reached only if AtenderEvento keeps the fault to itself and returns once the window is closed.
  siguio = true;

  EXPECT_TRUE(visto);
  EXPECT_TRUE(siguio);
  const QFileInfo registro(rutaRegistro);
  EXPECT_EQ(registro.absolutePath(), QFileInfo(temporal.path()).absoluteFilePath());
  // The expected log text needs the same moment, so it is read back from the name: "Error25-03-04
  // 10-20-30.log" gives 4 March at 10:20:30. Qt reads yy as 19yy by default, here 1925, so only
  // the last two digits of the year can be relied on.
  const QDateTime momento =
      QDateTime::fromString(registro.fileName(), QStringLiteral("'Error'yy-MM-dd HH-mm-ss'.log'"));
  ASSERT_TRUE(momento.isValid()) << registro.fileName().toStdString();
  QFile f(rutaRegistro);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(),
            TextoRegistroError(QStringLiteral("MDI718"), QStringLiteral("MDI718.mnuPrueba_Click"),
                               descripcion, momento, QStringLiteral("test_program_shell"),
                               QSysInfo::machineHostName()));
}

TEST(GestErrores, WindowShowsLogPathEvenWhenTheLogCannotBeWritten) {
  CarpetaTemporal temporal;
  const QString soloLectura = temporal.path() + QStringLiteral("/readonly");
  ASSERT_TRUE(QDir().mkpath(soloLectura));
  // Without the write bit no file can be created inside, though the folder can still be entered
  // and read.
  ASSERT_TRUE(QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ExeOwner));
  qputenv("TMPDIR", soloLectura.toUtf8());
  QString ruta;
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* v) {
    ruta = Prueba::Hijo<QLineEdit>(v, QStringLiteral("txtError_2"))->text();
    v->close();
  });
  GestionarError(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.Form_Load"),
                 QStringLiteral("x"));
  EXPECT_TRUE(ruta.startsWith(soloLectura + QStringLiteral("/Error"))) << ruta.toStdString();
  // Root is not held back by permission bits, so under root the log may well be written and only
  // its path is checked.
  if (::geteuid() != 0) {
    EXPECT_FALSE(QFileInfo::exists(ruta));
  }
  // Write permission comes back before temporal deletes its tree, which has to be able to empty
  // this folder as well.
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
