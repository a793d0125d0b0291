// Each task of a user's year finished with the keyboard alone, in each
// language: a new declarant, a new return, a record of each book through the
// record editor, an import and a file validation. Only keys are sent, to the
// control that has the focus (or the menu or list that is open), as they
// come from the keyboard.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTreeWidget>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "tests/program/recorrido/RecorridoPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/TecleoRegistros.h"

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

  // What a task starts from, stored: the declarant, and its return of
  // January 2014.
  void DeclaranteGuardado() {
    bases_.EjecutarMod(QStringLiteral(
        "INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, letrad, "
        "escalerad, pisod, manod, codpostald, municipiod, telefonod, nombrepd, telefonopd, nrep) "
        "VALUES ('12345678Z', 'EMPRESA TECLADO', 'CL', 'MAYOR', 0, '', '', '', '', 20001, "
        "'DONOSTIA', '', '', '', '')"));
    objGeneral().HabilitarMenu();
  }
  void DeclaracionGuardada() {
    DeclaranteGuardado();
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, SECDECI, "
                       "COMP, SUST, DANT) SELECT max(CSDE), 2014, 1, '1', 1, '', '', 0 "
                       "FROM TDeclarante"));
  }
  // The returns window of the one declarant, from the menu (Abrir).
  QWidget* AbrirDeclaraciones() {
    Orden("mnuDeclarante", "mnuAbrDec");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    return Activa();
  }
  // The records window of the January return, from the returns window.
  QWidget* AbrirRegistros() {
    DeclaracionGuardada();
    QWidget* declaraciones = AbrirDeclaraciones();
    if (!declaraciones) return nullptr;
    Pulsar(declaraciones, "cmdEditarDeclarados");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
    return Activa();
  }
  // A record file of the January return: the declarant's and one record.
  QString Archivo() const {
    return Prueba::EscribirArchivo(bases_.Ruta(QStringLiteral("LR14.txt")),
                                   {Prueba::Declarante(), Prueba::Emitida()});
  }
};

TEST_P(SoloTeclado, ANewDeclarant) {
  Orden("mnuDeclarante", "mnuNueDec");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
  QWidget* declarante = Activa();
  Escribir(declarante, "txtNIF", QStringLiteral("12345678Z"));
  Escribir(declarante, "txtNombre", QStringLiteral("EMPRESA TECLADO"));
  Escribir(declarante, "txtViaPub", QStringLiteral("MAYOR"));
  Escribir(declarante, "txtCPost", QStringLiteral("20001"));
  Escribir(declarante, "txtMunici", QStringLiteral("DONOSTIA"));
  Pulsar(declarante, "cmdAceptar");
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE dni_cifd = '12345678Z' "
                                  "AND nombred = 'EMPRESA TECLADO' AND codpostald = 20001")),
            1);
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled()) << "the commands are back";
}

// With two declarants Abrir lists them: the arrows choose one, Enter opens it.
TEST_P(SoloTeclado, OneOfTwoDeclarantsOpened) {
  DeclaranteGuardado();
  bases_.EjecutarMod(QStringLiteral(
      "INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, letrad, "
      "escalerad, pisod, manod, codpostald, municipiod, telefonod, nombrepd, telefonopd, nrep) "
      "VALUES ('87654321X', 'SEGUNDA EMPRESA', 'CL', 'NAGUSIA', 0, '', '', '', '', 48001, "
      "'BILBO', '', '', '', '')"));
  Orden("mnuDeclarante", "mnuAbrDec");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
  QWidget* lista = Activa();
  EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(lista, QStringLiteral("lsvDeclarantes")));
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return);
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(Hijo<QLineEdit>(Activa(), QStringLiteral("txtNIF"))->text(),
            QStringLiteral("87654321X"));
}

// The arrows move the selection in the returns list as well.
TEST_P(SoloTeclado, TheArrowsChooseAReturn) {
  DeclaracionGuardada();
  bases_.EjecutarMod(
      QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, SECDECI, "
                     "COMP, SUST, DANT) SELECT max(CSDE), 2014, 2, '1', 2, '', '', 0 "
                     "FROM TDeclarante"));
  QWidget* declaraciones = AbrirDeclaraciones();
  ASSERT_NE(declaraciones, nullptr);
  auto* lista = Hijo<QTreeWidget>(declaraciones, QStringLiteral("lsvDeclaraciones"));
  ASSERT_EQ(lista->topLevelItemCount(), 2);
  ASSERT_TRUE(IrA(lista));
  const QTreeWidgetItem* primera = lista->selectedItems().value(0);
  ASSERT_NE(primera, nullptr);
  Tecla(primera == lista->topLevelItem(0) ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_EQ(lista->selectedItems().size(), 1);
  EXPECT_NE(lista->selectedItems().constFirst(), primera);
  EXPECT_EQ(lista->currentItem(), lista->selectedItems().constFirst());
}

TEST_P(SoloTeclado, ANewReturn) {
  DeclaranteGuardado();
  QWidget* declaraciones = AbrirDeclaraciones();
  ASSERT_NE(declaraciones, nullptr);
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
  EXPECT_EQ(QApplication::focusWidget(),
            Hijo<QWidget>(declaraciones, QStringLiteral("lsvDeclaraciones")))
      << "the keyboard goes on in the list";
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0) << "Esc closes the window";
}

TEST_P(SoloTeclado, ARecordOfEachBookThroughTheEditorSaved) {
  QWidget* registros = AbrirRegistros();
  ASSERT_NE(registros, nullptr);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroE{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroR{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroI{}), 0);
  EXPECT_GT(Prueba::TeclearRegistro(registros, Prueba::RegistroU{}), 0);
  for (const char* libro : {"E", "R", "I", "U"})
    EXPECT_EQ(
        Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CDTL = '%1'").arg(libro)), 1)
        << libro;
  // Esc leaves the records window for the returns window.
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
}

// A record dropped after the cancel question gives the keyboard back to the
// list, as leaving an untouched record does: Tab and Enter then press Nueva,
// never Editar on the record selected.
TEST_P(SoloTeclado, ADroppedRecordLeavesTheKeyboardInTheList) {
  QWidget* registros = AbrirRegistros();
  ASSERT_NE(registros, nullptr);
  Pulsar(registros, "cmdCrearDeclarado");
  Escribir(registros, "txtNombre", QStringLiteral("SIN GUARDAR"));
  CuandoAparezca(QStringLiteral("frmMsgBox_718"),
                 [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); });
  Tecla(Qt::Key_Escape);
  // The records window comes back anew, with its list.
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
  QWidget* lista = Activa();
  EXPECT_EQ(lista->focusWidget(), Hijo<QWidget>(lista, QStringLiteral("lsvDeclarados")));
}

TEST_P(SoloTeclado, AnImport) {
  DeclaracionGuardada();
  const QString archivo = Archivo();
  QWidget* declaraciones = AbrirDeclaraciones();
  ASSERT_NE(declaraciones, nullptr);
  Pulsar(declaraciones, "cmdImpdeclarados");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmImpDeclarados_718"));
  QWidget* importacion = Activa();
  EXPECT_TRUE(Hijo<QWidget>(importacion, QStringLiteral("ctrSelFichero"))
                  ->isAncestorOf(QApplication::focusWidget()))
      << "the keyboard starts at the file choice";
  TeclearArchivo(archivo);
  Pulsar(importacion, "cmdExplorar");
  Pulsar(importacion, "cmdImportar");
  EXPECT_EQ(Texto(importacion, "labelOpeNoImp"), QStringLiteral("1"));
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 1);
  // The finished run's one button, now Cerrar, holds the focus: Enter leaves
  // for the returns window, and Esc leaves that one.
  EXPECT_EQ(importacion->focusWidget(), Hijo<QWidget>(importacion, QStringLiteral("cmdImportar")));
  Tecla(Qt::Key_Return);
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
}

TEST_P(SoloTeclado, AValidation) {
  DeclaranteGuardado();
  const QString archivo = Archivo();
  Orden("mnuUtilidades", "mnuValFichero");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmValidacionFichero_718"));
  QWidget* validacion = Activa();
  TeclearArchivo(archivo);
  Pulsar(validacion, "cmdExplorar");
  Pulsar(validacion, "cmdValidar");
  EXPECT_EQ(Texto(validacion, "labelOpeNoTotal"), QStringLiteral("2"));
  EXPECT_EQ(Texto(validacion, "labelOpeNoErr"), QStringLiteral("0"));
  EXPECT_EQ(validacion->focusWidget(), Hijo<QWidget>(validacion, QStringLiteral("cmdValidar")));
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled()) << "the commands are back";
}

INSTANTIATE_TEST_SUITE_P(EnCadaIdioma, SoloTeclado,
                         ::testing::Values(Idioma{"Castellano", "C", 0},
                                           Idioma{"Euskera", "E", 10000}),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

}  // namespace
