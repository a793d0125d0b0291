// The main window's commands while working windows are open: every working
// window, under every action that once switched the commands back on, keeps
// them off until the last working window has closed; and the path on which
// the about window let a stored declarant be overwritten.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// The commands a working window switches off, and those it leaves on.
constexpr const char* kApagados[] = {
    "mnuNueDec",    "mnuAbrDec",     "mnuEliDec",       "mnuSalir",      "mnuBackup",
    "mnuRestore",   "mnuValFichero", "mnuPreferencias", "mnuAsisOnline", "mnuDescripAsisOnline",
    "tlbMDI_Nuevo", "tlbMDI_Abrir",  "tlbMDI_Eliminar"};
constexpr const char* kTitulosApagados[] = {"mnuDeclarante", "mnuUtilidades",
                                            "mnuAsistenciaOnline"};
constexpr const char* kEncendidos[] = {"mnuConInd", "mnuAcerca", "tlbMDI_Ayuda", "tlbMDI_Salir"};

class EstadoComandosPrueba : public ImprGrabarPrueba {
 protected:
  void SetUp() override {
    ImprGrabarPrueba::SetUp();
    Prueba::VigilarModales();
    // Another test of this program may have stood in for the returns window.
    RegistroVentanas::Registrar(
        QStringLiteral("frmDeclaraciones_718"),
        [](QWidget* padre) -> QWidget* { return new frmDeclaraciones_718(padre); });
    // A second declarant, so that Abrir shows the list; the first one, key 1,
    // holds a return of two records.
    Declarantes({{"87654321X", "OTRA EMPRESA"}});
    Declaracion(2);
    objGeneral().HabilitarMenu();
    // Every print goes to a PDF file.
    PonerSalidaPdf(bases_.Ruta(QStringLiteral("impreso.pdf")));
    // On screen, so that the windows inside it show and fill themselves.
    Prueba::Activar(ventana_.get());
  }
  void TearDown() override {
    PonerSalidaPdf({});
    objSelFichero().RutaPorDefecto.clear();
    ImprGrabarPrueba::TearDown();
  }

  // Declarant 1 and its return as the current ones, as after opening them.
  void CargarDeclarante() {
    cDeclarante& d = objDeclarante();
    d.CODDEC = 1;
    d.Modo = cDeclarante::kAbierto;
    d.InicializaDatos();
    objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  }

  // The open working window of that name, or nullptr.
  QWidget* Abierta(const char* nombre) const {
    for (QMdiSubWindow* marco : ventana_->AreaDocumentos()->subWindowList())
      if (marco->widget() && marco->widget()->objectName() == QLatin1String(nombre))
        return marco->widget();
    return nullptr;
  }
  // The working window of that name, opened by its name when it is not open.
  QWidget* Ventana(const char* nombre) {
    if (QWidget* abierta = Abierta(nombre)) return abierta;
    QWidget* nueva = MostrarVentana(QString::fromLatin1(nombre));
    Procesar();
    return nueva;
  }
  static void Clic(QWidget* ventana, const char* boton) {
    auto* b = Hijo<QAbstractButton>(ventana, QString::fromLatin1(boton));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << boton;
    b->click();
    Procesar();
  }

  // The returns window of declarant 1, its return selected.
  QWidget* Declaraciones() {
    if (!Abierta("frmDeclaraciones_718")) CargarDeclarante();
    QWidget* v = Ventana("frmDeclaraciones_718");
    auto* lista = Hijo<QTreeWidget>(v, QStringLiteral("lsvDeclaraciones"));
    if (lista->topLevelItemCount() > 0) lista->setCurrentItem(lista->topLevelItem(0));
    return v;
  }

  // The commands of the third state: off but for help, about, and the
  // toolbar's Ayuda and Salir; the menu titles whose items are all off look off.
  void ComprobarApagados(const std::string& cuando) {
    SCOPED_TRACE(cuando);
    for (const char* nombre : kApagados) EXPECT_FALSE(Elemento(nombre)->isEnabled()) << nombre;
    for (const char* nombre : kTitulosApagados)
      EXPECT_FALSE(Menu(nombre)->menuAction()->isEnabled()) << nombre;
    for (const char* nombre : kEncendidos) EXPECT_TRUE(Elemento(nombre)->isEnabled()) << nombre;
    EXPECT_TRUE(Menu("mnuAyuda")->menuAction()->isEnabled());
  }
  // The commands with declarants stored: all on.
  void ComprobarEncendidos() {
    for (const char* nombre : kApagados) EXPECT_TRUE(Elemento(nombre)->isEnabled()) << nombre;
    for (const char* nombre : kTitulosApagados)
      EXPECT_TRUE(Menu(nombre)->menuAction()->isEnabled()) << nombre;
    for (const char* nombre : kEncendidos) EXPECT_TRUE(Elemento(nombre)->isEnabled()) << nombre;
  }

  // Every working window of the document area unloaded, as its Cerrar does
  // once nothing is left to ask.
  void CerrarTodas() {
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
      const auto marcos = ventana_->AreaDocumentos()->subWindowList();
      if (marcos.isEmpty()) return;
      for (QMdiSubWindow* marco : marcos)
        if (auto* v = qobject_cast<VentanaMDI*>(marco->widget())) v->Descargar();
      Procesar();
    }
  }

  Prueba::ExploradorPrueba explorador_;
};

// ---- The working windows, each opened as the user opens it. ----

struct VentanaDeTrabajo {
  const char* nombre;
  // Opens the window; for a modal one, runs `mientras` while it is up and
  // closes it after.
  std::function<void(EstadoComandosPrueba&, const std::function<void()>& mientras)> abrir;
};

// ---- The actions that once switched the commands back on. ----

struct Accion {
  const char* nombre;
  std::function<void(EstadoComandosPrueba&)> hacer;
};

class EstadoComandos : public EstadoComandosPrueba,
                       public ::testing::WithParamInterface<std::tuple<int, int>> {
 public:
  static const std::vector<VentanaDeTrabajo>& Ventanas();
  static const std::vector<Accion>& Acciones();

  // Public faces of the fixture's helpers, for the tables.
  using EstadoComandosPrueba::Abierta;
  using EstadoComandosPrueba::CargarDeclarante;
  using EstadoComandosPrueba::Clic;
  using EstadoComandosPrueba::Declaraciones;
  using EstadoComandosPrueba::Procesar;
  using EstadoComandosPrueba::Ventana;
  void Orden(const char* elemento) { Pulsar(elemento); }
  QString Ruta(const char* nombre) const { return bases_.Ruta(QString::fromLatin1(nombre)); }
};

// A window that runs `mientras` once it is open, then is left open.
template <class F>
std::function<void(EstadoComandosPrueba&, const std::function<void()>&)> NoModal(F abrir) {
  return [abrir](EstadoComandosPrueba& p, const std::function<void()>& mientras) {
    abrir(static_cast<EstadoComandos&>(p));
    mientras();
  };
}

const std::vector<VentanaDeTrabajo>& EstadoComandos::Ventanas() {
  static const std::vector<VentanaDeTrabajo> ventanas = {
      {"NewDeclarant", NoModal([](EstadoComandos& p) {
         p.Orden("mnuNueDec");
         p.Procesar();
         ASSERT_NE(p.Abierta("frmDeclarante_718"), nullptr);
       })},
      {"EditedDeclarant", NoModal([](EstadoComandos& p) {
         EstadoComandos::Clic(p.Declaraciones(), "cmdDeclarante");
         ASSERT_NE(p.Abierta("frmDeclarante_718"), nullptr);
       })},
      {"DeclarantListToOpen", NoModal([](EstadoComandos& p) {
         p.Orden("mnuAbrDec");
         p.Procesar();
         ASSERT_NE(p.Abierta("frmListaDeclarantes_718"), nullptr);
       })},
      {"DeclarantListToDelete", NoModal([](EstadoComandos& p) {
         p.Orden("mnuEliDec");
         p.Procesar();
         ASSERT_NE(p.Abierta("frmListaDeclarantes_718"), nullptr);
       })},
      {"Returns", NoModal([](EstadoComandos& p) {
         p.Orden("mnuD2");
         p.Procesar();
         ASSERT_NE(p.Abierta("frmDeclaraciones_718"), nullptr);
       })},
      {"RecordEditor", NoModal([](EstadoComandos& p) {
         EstadoComandos::Clic(p.Declaraciones(), "cmdEditarDeclarados");
         QWidget* registros = p.Abierta("frmDeclarados_718");
         ASSERT_NE(registros, nullptr);
         EstadoComandos::Clic(Hijo<QWidget>(registros, QStringLiteral("ctrdatos")),
                              "cmdCrearDeclarado");
         ASSERT_NE(registros->findChild<QWidget*>(QStringLiteral("cmdGuardar")), nullptr);
       })},
      {"PrintAndSave", NoModal([](EstadoComandos& p) {
         p.CargarDeclarante();
         objImprGrabar().ProcImprimir = 1;
         p.Ventana("frmImprimirGrabar_718");
         ASSERT_NE(p.Abierta("frmImprimirGrabar_718"), nullptr);
       })},
      {"Import", NoModal([](EstadoComandos& p) {
         EstadoComandos::Clic(p.Declaraciones(), "cmdImpdeclarados");
         ASSERT_NE(p.Abierta("frmImpDeclarados_718"), nullptr);
       })},
      {"Validation", NoModal([](EstadoComandos& p) {
         p.Orden("mnuValFichero");
         p.Procesar();
         ASSERT_NE(p.Abierta("frmValidacionFichero_718"), nullptr);
       })},
      {"Preferences",
       [](EstadoComandosPrueba& p, const std::function<void()>& mientras) {
         bool visto = false;
         CuandoAparezca(QStringLiteral("frmPreferencias_718"), [&](QWidget* w) {
           visto = true;
           mientras();
           Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
         });
         static_cast<EstadoComandos&>(p).Orden("mnuPreferencias");
         EXPECT_TRUE(visto);
       }},
  };
  return ventanas;
}

const std::vector<Accion>& EstadoComandos::Acciones() {
  static const std::vector<Accion> acciones = {
      {"About",
       [](EstadoComandosPrueba& p) {
         CuandoAparezca(QStringLiteral("frmAbout_718"), [](QWidget* w) {
           Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
         });
         static_cast<EstadoComandos&>(p).Orden("mnuAcerca");
       }},
      {"SaveARecord",
       [](EstadoComandosPrueba& b) {
         auto& p = static_cast<EstadoComandos&>(b);
         QWidget* registros = p.Abierta("frmDeclarados_718");
         if (!registros) {
           p.CargarDeclarante();
           registros = p.Ventana("frmDeclarados_718");
         }
         QWidget* datos = Hijo<QWidget>(registros, QStringLiteral("ctrdatos"));
         if (datos->findChild<QWidget*>(QStringLiteral("cmdCancelar"))) {
           // The editor's Cancelar opens the records window afresh.
           EstadoComandos::Clic(datos, "cmdCancelar");
           registros = p.Abierta("frmDeclarados_718");
           ASSERT_NE(registros, nullptr);
         }
         Hijo<QTableView>(registros, QStringLiteral("lsvDeclarados"))->selectRow(0);
         EstadoComandos::Clic(Hijo<QWidget>(registros, QStringLiteral("ctrdatos")), "cmdEditar");
         EstadoComandos::Clic(Hijo<QWidget>(registros, QStringLiteral("ctrdatos")), "cmdGuardar");
         EXPECT_NE(Hijo<QWidget>(registros, QStringLiteral("ctrdatos"))
                       ->findChild<QWidget*>(QStringLiteral("lsvDeclarados")),
                   nullptr)
             << "saved, back to the list";
       }},
      {"TelematicRun",
       [](EstadoComandosPrueba& b) {
         auto& p = static_cast<EstadoComandos&>(b);
         QWidget* v = p.Declaraciones();
         CuandoAparezca(QStringLiteral("frmSelFichero_718"), [](QWidget* w) {
           Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
         });
         EstadoComandos::Clic(v, "cmdEnvTel");
       }},
      {"Print",
       [](EstadoComandosPrueba& b) {
         auto& p = static_cast<EstadoComandos&>(b);
         if (!p.Abierta("frmImprimirGrabar_718")) {
           p.CargarDeclarante();
           objImprGrabar().ProcImprimir = 1;
         }
         QWidget* d = p.Ventana("frmImprimirGrabar_718");
         EstadoComandos::Clic(d, "chkImprimir");
         EstadoComandos::Clic(d, "chkBorrador");
         EstadoComandos::Clic(d, "cmdAceptar");
         EXPECT_TRUE(QFileInfo(p.Ruta("impreso.pdf")).size() > 0);
       }},
      {"Import",
       [](EstadoComandosPrueba& b) {
         auto& p = static_cast<EstadoComandos&>(b);
         const QString archivo = Prueba::EscribirArchivo(
             p.Ruta("LR15.txt"), {Prueba::Declarante("2015"), Prueba::Emitida("2015")});
         if (!p.Abierta("frmImpDeclarados_718"))
           EstadoComandos::Clic(p.Declaraciones(), "cmdImpdeclarados");
         QWidget* imp = p.Abierta("frmImpDeclarados_718");
         ASSERT_NE(imp, nullptr);
         CuandoAparezca(QStringLiteral("cdbExplorador"), [archivo](QWidget* w) {
           auto* dialogo = qobject_cast<QFileDialog*>(w);
           dialogo->setDirectory(QFileInfo(archivo).absolutePath());
           Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))
               ->setText(QFileInfo(archivo).fileName());
           static_cast<QDialog*>(dialogo)->accept();
         });
         EstadoComandos::Clic(imp, "cmdExplorar");
         EstadoComandos::Clic(imp, "cmdImportar");
       }},
      {"FaultShown",
       [](EstadoComandosPrueba&) {
         bool visto = false;
         CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&visto](QWidget* w) {
           visto = true;
           Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
         });
         AtenderEvento(QStringLiteral("MDI718"), QStringLiteral("MDI718.Prueba"), [] {
           throw Kendrum::Fallo(5, QStringLiteral("Prueba"), QStringLiteral("fallo de prueba"));
         });
         EXPECT_TRUE(visto);
       }},
  };
  return acciones;
}

TEST_P(EstadoComandos, TheCommandsStayOffUntilTheLastWorkingWindowCloses) {
  const VentanaDeTrabajo& ventana = Ventanas()[static_cast<size_t>(std::get<0>(GetParam()))];
  const Accion& accion = Acciones()[static_cast<size_t>(std::get<1>(GetParam()))];
  ComprobarEncendidos();
  ventana.abrir(*this, [&] {
    ComprobarApagados("window open");
    accion.hacer(*this);
    Procesar();
    ComprobarApagados(std::string("after ") + accion.nombre);
    if (HasFatalFailure()) return;
    // Back to the window first opened: every other one goes.
    CerrarTodas();
  });
  Procesar();
  ComprobarEncendidos();
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return std::string(
             EstadoComandos::Ventanas()[static_cast<size_t>(std::get<0>(info.param))].nombre) +
         "_" + EstadoComandos::Acciones()[static_cast<size_t>(std::get<1>(info.param))].nombre;
}

INSTANTIATE_TEST_SUITE_P(CadaVentanaYAccion, EstadoComandos,
                         ::testing::Combine(::testing::Range(0, 10), ::testing::Range(0, 6)),
                         NombreCaso);

// With a new declarant being typed in, the about window once turned every
// command on: Abrir then loaded the stored declarant into the model the
// declarant window edits, and its Aceptar overwrote that declarant.
TEST_F(EstadoComandosPrueba, AboutOverANewDeclarantLeavesTheStoredDeclarantUntouched) {
  bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE <> 1"));
  bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
  bases_.EjecutarMod(
      QStringLiteral("UPDATE TDeclarante SET dni_cifd = '11111111H', nombred = 'EMPRESA', "
                     "codpostald = 20001, municipiod = 'DONOSTIA'"));
  objGeneral().HabilitarMenu();
  Pulsar("mnuNueDec");
  Procesar();
  QWidget* nuevo = Activa();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));

  CuandoAparezca(QStringLiteral("frmAbout_718"),
                 [](QWidget* w) { Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click(); });
  Pulsar("mnuAcerca");
  Procesar();
  // The user reaches for Abrir in the toolbar.
  Elemento("tlbMDI_Abrir")->trigger();
  Procesar();

  ventana_->AreaDocumentos()->setActiveSubWindow(
      qobject_cast<QMdiSubWindow*>(nuevo->parentWidget()));
  for (const auto& [caja, texto] : {std::pair{"txtNIF", "12345678Z"},
                                    {"txtNombre", "NUEVAX"},
                                    {"txtViaPub", "MAYOR"},
                                    {"txtCPost", "20001"},
                                    {"txtMunici", "DONOSTIA"}}) {
    auto* c = Hijo<QLineEdit>(nuevo, QString::fromLatin1(caja));
    c->setFocus();
    Prueba::Teclear(c, QString::fromLatin1(texto));
  }
  Hijo<QPushButton>(nuevo, QStringLiteral("cmdAceptar"))->click();
  Procesar();

  EXPECT_EQ(bases_
                .ConsultarMod(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE dni_cifd = "
                                             "'11111111H' AND nombred = 'EMPRESA'"))
                .toInt(),
            1)
      << "the stored declarant is kept";
  EXPECT_EQ(bases_
                .ConsultarMod(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE dni_cifd = "
                                             "'12345678Z' AND nombred = 'NUEVAX'"))
                .toInt(),
            1)
      << "the new one is added";
  CerrarTodas();
}

}  // namespace
