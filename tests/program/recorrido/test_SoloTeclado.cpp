// Every task of a user's year finished with the keyboard alone, in each
// language: a new declarant, a new return, a record of each book through the
// record editor, an import and a file validation. Only keys are sent, to the
// control that has the focus (or the menu or list that is open), as they
// come from the keyboard.
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "tests/program/output/ArchivosPrueba.h"
#include "tests/program/records/TecleoRegistros.h"
#include "tests/program/recorrido/RecorridoPrueba.h"
#include "tests/support/LineasPrueba.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;
using Prueba::Tecleo::IrA;

struct Idioma {
  friend void PrintTo(const Idioma& idioma, std::ostream* os) { *os << idioma.nombre; }

  const char* nombre;
  const char* codigo;  // stored before the start
  int32_t base;
};

class SoloTeclado : public RecorridoPrueba, public ::testing::WithParamInterface<Idioma> {
 protected:
  void SetUp() override {
    RecorridoPrueba::SetUp();
    Prueba::Tecleo::SoloTeclas() = true;
    Abrir(GetParam().codigo);
    Prueba::Activar(ventana_.get());
    Procesar();
  }
  void TearDown() override {
    Prueba::Tecleo::SoloTeclas() = false;
    RecorridoPrueba::TearDown();
  }

  // Where a key goes: the menu that is open, else the control with the focus
  // (in the main window, active again once a modal or a progress window has
  // closed).
  QWidget* Destino() const {
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    if (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible())
      Prueba::Activar(ventana_.get());
    if (QWidget* foco = QApplication::focusWidget()) return foco;
    return QApplication::activeWindow();
  }
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* destino = Destino();
    ASSERT_NE(destino, nullptr);
    QTest::keyClick(destino, tecla, modificadores);
    Procesar();
  }

  // A command of the main window's menus: Alt and the menu title's access
  // key, then Down until the item is the active one, and Enter.
  void Orden(const char* menu, const char* elemento) {
    QMenu* m = Menu(menu);
    const QString titulo = m->menuAction()->text();
    const qsizetype marca = titulo.indexOf(u'&');
    ASSERT_GE(marca, 0) << menu;
    Tecla(static_cast<Qt::Key>(titulo[marca + 1].toUpper().unicode()), Qt::AltModifier);
    ASSERT_TRUE(m->isVisible()) << menu << " opens with Alt";
    QAction* buscado = Elemento(elemento);
    for (int i = 0; i < m->actions().size() && m->activeAction() != buscado; ++i)
      Tecla(Qt::Key_Down);
    ASSERT_EQ(m->activeAction(), buscado) << elemento;
    Tecla(Qt::Key_Return);
  }

  // A file chosen in the file dialog the next Enter opens, by typing its path.
  static void TeclearArchivo(const QString& ruta) {
    CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
      // Active as it opens, as on screen; the name box has the focus.
      Prueba::Activar(w);
      QWidget* foco = QApplication::focusWidget();
      ASSERT_TRUE(foco && w->isAncestorOf(foco));
      QTest::keyClick(foco, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(foco, ruta);
      QTest::keyClick(foco, Qt::Key_Return);
    });
  }

  // Tab to the button and Enter.
  void Pulsar(QWidget* ventana, const char* boton) {
    auto* b = Hijo<QAbstractButton>(ventana, QString::fromLatin1(boton));
    ASSERT_TRUE(b && IrA(b)) << boton;
    Tecla(Qt::Key_Return);
  }
  static void Escribir(QWidget* ventana, const char* caja, const QString& texto) {
    Prueba::Tecleo::Escribir(Hijo<QWidget>(ventana, QString::fromLatin1(caja)), texto);
  }
};

TEST_P(SoloTeclado, ADeclarantItsReturnRecordsOfEachBookAnImportAndAValidation) {
  // A new declarant.
  Orden("mnuDeclarante", "mnuNueDec");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
  QWidget* declarante = Activa();
  Escribir(declarante, "txtNIF", QStringLiteral("12345678Z"));
  Escribir(declarante, "txtNombre", QStringLiteral("EMPRESA TECLADO"));
  Escribir(declarante, "txtViaPub", QStringLiteral("MAYOR"));
  Escribir(declarante, "txtCPost", QStringLiteral("20001"));
  Escribir(declarante, "txtMunici", QStringLiteral("DONOSTIA"));
  Pulsar(declarante, "cmdAceptar");
  ASSERT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE dni_cifd = '12345678Z' "
                                  "AND nombred = 'EMPRESA TECLADO'")),
            1);

  // Its returns window, and a new return of January 2014.
  Orden("mnuDeclarante", "mnuAbrDec");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  QWidget* declaraciones = Activa();
  Pulsar(declaraciones, "cmdCrear");
  ASSERT_TRUE(Hijo<QWidget>(declaraciones, QStringLiteral("frmNue"))->isVisible());
  Escribir(declaraciones, "txtNueEje", QStringLiteral("2014"));
  Prueba::Tecleo::Elegir(Hijo<QAbstractButton>(declaraciones, QStringLiteral("picPeriodo")),
                         QStringLiteral("1"));
  Pulsar(declaraciones, "cmdAceptar");
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE EJERCICIO = 2014 "
                                  "AND PERNUM = 1 AND PERDAD = '1'")),
            1);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);

  // A record of each book through the record editor, each saved.
  Pulsar(declaraciones, "cmdEditarDeclarados");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
  QWidget* registros = Activa();
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroE{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroR{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroI{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroU{}), 0);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 4);
  // Esc leaves the records window for the returns window.
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  declaraciones = Activa();

  // An import of a record file into the return.
  const QString archivo = Prueba::EscribirArchivo(bases_.Ruta(QStringLiteral("LR14.txt")),
                                                  {Prueba::Declarante(), Prueba::Emitida()});
  Pulsar(declaraciones, "cmdImpdeclarados");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmImpDeclarados_718"));
  QWidget* importacion = Activa();
  TeclearArchivo(archivo);
  Pulsar(importacion, "cmdExplorar");
  Pulsar(importacion, "cmdImportar");
  EXPECT_EQ(Texto(importacion, "labelOpeNoImp"), QStringLiteral("1"));
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 5);
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);

  // The file validated from the main window's menu.
  Orden("mnuUtilidades", "mnuValFichero");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmValidacionFichero_718"));
  QWidget* validacion = Activa();
  TeclearArchivo(archivo);
  Pulsar(validacion, "cmdExplorar");
  Pulsar(validacion, "cmdValidar");
  EXPECT_EQ(Texto(validacion, "labelOpeNoTotal"), QStringLiteral("2"));
  EXPECT_EQ(Texto(validacion, "labelOpeNoErr"), QStringLiteral("0"));
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled()) << "the commands are back";
}

INSTANTIATE_TEST_SUITE_P(EnCadaIdioma, SoloTeclado,
                         ::testing::Values(Idioma{"Castellano", "C", 0},
                                           Idioma{"Euskera", "E", 10000}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
