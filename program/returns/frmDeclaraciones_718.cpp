#include "program/returns/frmDeclaraciones_718.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "program/resources/TablaCadenas.h"
#include "program/returns/CamposCabecera.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718_Disposicion.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/SeleccionEntrada.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/PreguntaDescartar.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

VERTALO_REGISTRAR_VENTANA(frmDeclaraciones_718, "frmDeclaraciones_718")

namespace {

const QString kVentana = QStringLiteral("frmDeclaraciones_718");

// "The return has been changed. Do you want to drop the changes and leave?"
constexpr int kCancelarDeclaracion = 839;

}  // namespace

frmDeclaraciones_718::frmDeclaraciones_718(QWidget* padre) : VentanaMDI(padre) {
  setObjectName(kVentana);
  setFixedSize(Pixeles(DisposicionDeclaraciones::kAncho), Pixeles(DisposicionDeclaraciones::kAlto));
  Disposicion::Crear(this, DisposicionDeclaraciones::Controles());
  // Esc: Cancelar, a panel's own Cerrar, the window's Cerrar.
  for (const char* salida : {"cmdCancelar", "cmdCerrarRtados", "cmdCerrarDet", "cmdCerrar"})
    SalidaConEsc(Control<QAbstractButton>(salida));
  // The list's Enter and double click.
  Lista()->installEventFilter(this);
  Lista()->viewport()->installEventFilter(this);
  for (const char* soloLectura :
       {"txtNIF", "txtNombre", "txtPeriodo", "txtTipo", "txtResEje", "txtResPeriodo", "txtResTipo",
        "txtResDeclAnt", "txtResSECDECI", "txtDetEje", "txtDetPeriodo", "txtDetTipo",
        "txtDetDeclAnt", "txtDetSECDECI"})
    MostrarSoloLectura(Control(soloLectura));
  // The year and the sequence come proposed, the previous return copied:
  // typing replaces them.
  for (const char* digitos : {"txtNueEje", "txtDeclAnt", "txtSECDECI"}) {
    AceptarSoloDigitos(Control(digitos));
    SeleccionarTodoAlEntrar(Control<QLineEdit>(digitos));
  }
  for (const char* titulo : {"lblID", "lblEjercicio", "lblPeriodo", "lblTipo", "lblDeclarados",
                             "lblCodInt", "lblFE", "lblFR", "lblBDI", "lblOI", "lblTotal"}) {
    Control<QLabel>(titulo)->setWordWrap(true);
    Control<QLabel>(titulo)->setAlignment(Qt::AlignCenter);
  }
  for (QGroupBox* marco : findChildren<QGroupBox*>()) marco->setFlat(true);
  // The panels cover the frames of the list they replace.
  for (const char* panel : {"fraResultados", "fraDetalles"}) {
    Control(panel)->setAutoFillBackground(true);
    Control(panel)->raise();
  }
  // The narrow columns and their two-line headings in a smaller type.
  QFont pequena = font();
  pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
  for (const char* titulo :
       {"lsvDeclaraciones", "lblID", "lblEjercicio", "lblPeriodo", "lblTipo", "lblDeclarados",
        "lblCodInt", "lblFE", "lblFR", "lblBDI", "lblOI", "lblTotal"})
    Control(titulo)->setFont(pequena);
  // Counts and record numbers are whole numbers of up to nine digits; the
  // totals of a return's amounts take up to thirteen whole digits.
  for (CajaNum* caja : findChildren<CajaNum*>()) {
    if (!caja->objectName().endsWith(u"ND") && !caja->objectName().startsWith(u"cnuDet")) {
      caja->PonerDigitos(13, 2, true);
      continue;
    }
    caja->PonerDigitos(9, 0, false);
    caja->PonerFormato(QStringLiteral("#,###,###,###,##0"));
  }
  Lista()->setHeaderHidden(true);
  Lista()->setRootIsDecorated(false);
  Lista()->setSelectionMode(QAbstractItemView::SingleSelection);
  Lista()->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lista()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Conectar();
  Cargar();
  // Whatever the user does to a header box (keys, paste, drag and drop,
  // undo) reaches the current return as it is done. The panels' copies of
  // the header are not bound: they show the header but never write it back.
  cListaDeclaraciones& decl = objListaDeclaraciones();
  Vinculo::Vigilar(CamposCabecera::kCampos, this, decl, decl.Modificado);
}

QTreeWidget* frmDeclaraciones_718::Lista() const {
  return Control<QTreeWidget>("lsvDeclaraciones");
}

void frmDeclaraciones_718::Cargar() {
  AplicarEstilo(this);
  AñadirCaptions();
  InicializarLista();
  MedirControles();
  RellenarListaDeclaraciones();
  // Back from the declarant window on a panel, the panel shows the figures
  // of the selected return again.
  const int32_t modo = objListaDeclaraciones().Modo;
  if (modo == cListaDeclaraciones::kResultados)
    RellenarResultados();
  else if (modo == cListaDeclaraciones::kDetalles)
    RellenarDetalles();
  MostrarDatosDeclaracion();
  MostrarModo();
  EnfocarPanel();
  // Opened on a header to edit (a recent declarant's return).
  if (EditandoCabecera()) AbrirCabecera();
}

void frmDeclaraciones_718::Form_Activate() {
  if (!EditandoCabecera()) {
    EnfocarLista();
    return;
  }
  // Back from a message or a pop-up list the focus stays where the user
  // had it in the header.
  const QWidget* foco = QApplication::focusWidget();
  if (!foco || !Control("frmNue")->isAncestorOf(foco)) EnfocarCabecera();
}

void frmDeclaraciones_718::EnfocarLista() {
  QTreeWidget* lista = Lista();
  if (lista->isEnabled() && lista->isVisibleTo(this)) lista->setFocus();
}

// The close box does what Cerrar does, once a header being typed may go.
void frmDeclaraciones_718::CerrarConMarco() {
  if (!ConfirmarSalida()) return;
  EjecutarAccion(kCerrar);
}

void frmDeclaraciones_718::RecogerCabecera() {
  if (!EditandoCabecera() || Descargando()) return;
  cListaDeclaraciones& decl = objListaDeclaraciones();
  Vinculo::Recoger(CamposCabecera::kCampos, this, decl, decl.Modificado);
}

void frmDeclaraciones_718::AbrirCabecera() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  RecogerCabecera();
  decl.Modificado = false;
  EnfocarCabecera();
}

void frmDeclaraciones_718::EnfocarCabecera() { Control("txtNueEje")->setFocus(); }

bool frmDeclaraciones_718::ConfirmarSalida() {
  if (!EditandoCabecera() || Descargando()) return true;
  RecogerCabecera();
  if (!objListaDeclaraciones().Modificado) return true;
  if (!PreguntarDescartar(kCancelarDeclaracion)) return false;
  // Thrown away as the header's Cancelar throws it away.
  CancelarEdicion();
  return true;
}

bool frmDeclaraciones_718::DejarCabecera() {
  if (!ConfirmarSalida()) {
    // Kept, the header has the keyboard again.
    EnfocarCabecera();
    return false;
  }
  // Unchanged, the header goes as well: the window, when it comes back,
  // browses the line the header was opened on.
  if (EditandoCabecera()) CancelarEdicion();
  return true;
}

bool frmDeclaraciones_718::eventFilter(QObject* objeto, QEvent* evento) {
  QTreeWidget* lista = Lista();
  if (objeto == lista && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      const QString lugar = kVentana + QStringLiteral(".lsvDeclaraciones_KeyPress");
      AtenderEvento(
          kVentana, lugar, [this] { cmdAbrirD_Click(); },
          [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
      return true;
    }
  } else if (objeto == lista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    if (lista->itemAt(static_cast<QMouseEvent*>(evento)->position().toPoint())) {
      const QString lugar = kVentana + QStringLiteral(".lsvDeclaraciones_DblClick");
      AtenderEvento(
          kVentana, lugar,
          [this] {
            objListaDeclaraciones().Modo = cListaDeclaraciones::kDeclarados;
            EjecutarAccion(kAceptar);
          },
          [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
      return true;
    }
  }
  return VentanaMDI::eventFilter(objeto, evento);
}

bool frmDeclaraciones_718::EditandoCabecera() const {
  const int32_t modo = objListaDeclaraciones().Modo;
  return modo == cListaDeclaraciones::kNueva || modo == cListaDeclaraciones::kEdicion ||
         modo == cListaDeclaraciones::kCopia;
}

void frmDeclaraciones_718::AñadirCaptions() {
  setWindowTitle(Texto(190));
  Disposicion::PonerRotulos(this, DisposicionDeclaraciones::Controles());
  // The list headings wrap at their blanks: a doubled blank in a text would
  // show as a gap between two words.
  const auto rotulo = [](int id) { return Texto(id).split(u' ', Qt::SkipEmptyParts).join(u' '); };
  Control<QLabel>("lblID")->setText(rotulo(450));
  const std::pair<const char*, int> conBlanco[] = {{"lblEjercicio", 344},
                                                   {"lblPeriodo", 204},
                                                   {"lblTipo", 449},
                                                   {"lblCodInt", 447},
                                                   {"lblDeclarados", 448}};
  for (const auto& [etiqueta, id] : conBlanco)
    Control<QLabel>(etiqueta)->setText(u' ' + rotulo(id));
  Control<QPushButton>("cmdCD")->setText(QStringLiteral("CD"));
  Control<QPushButton>("cmdDVD")->setText(QStringLiteral("DVD"));
  const QString igic = QStringLiteral(" IGIC");
  for (const char* etiqueta : {"lblDetExpI", "lblDetBieInvI", "lblDetRecI"})
    Control<QLabel>(etiqueta)->setText(Control<QLabel>(etiqueta)->text().trimmed() + igic);
}

void frmDeclaraciones_718::MostrarModo() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  auto mostrar = [this](std::initializer_list<const char*> nombres, bool visible) {
    for (const char* nombre : nombres) Control(nombre)->setVisible(visible);
  };
  switch (decl.Modo) {
    case cListaDeclaraciones::kNueva:
    case cListaDeclaraciones::kEdicion:
    case cListaDeclaraciones::kCopia: {
      PonerAncho(DisposicionDeclaraciones::kAncho);
      mostrar({"fraResultados", "fraDetalles", "fraLista", "frmBotonesDeclaracion", "cmdCerrar"},
              false);
      mostrar({"frmNue"}, true);
      QWidget* anterior = Control("txtDeclAnt");
      anterior->setEnabled(decl.DeclAnterior >= 1);
      PonerColorFondo(anterior, ColorClasico(decl.DeclAnterior >= 1 ? 0xFFFFFF : 0xE0E0E0));
      break;
    }
    case cListaDeclaraciones::kConsulta: {
      PonerAncho(DisposicionDeclaraciones::kAncho);
      decl.Modificado = false;
      mostrar({"fraResultados", "fraDetalles", "frmNue"}, false);
      mostrar({"frmBotonesDeclaracion", "fraLista", "cmdCerrar"}, true);
      const bool hayLineas = Lista()->topLevelItemCount() > 0;
      for (const char* nombre : {"cmdAbrirD", "cmdBorrarD", "cmdCopiar", "cmdResultados",
                                 "cmdImpdeclarados", "cmdEnvTel", "cmdEditarDeclarados"})
        Control(nombre)->setEnabled(hayLineas);
      Lista()->setEnabled(hayLineas);
      // The CD/DVD file is offered only for the largest returns.
      const bool soporte = hayLineas && decl.NoDeclarados > 23997;
      Control("cmdCD")->setEnabled(soporte);
      Control("cmdDVD")->setEnabled(soporte);
      break;
    }
    case cListaDeclaraciones::kResultados:
    case cListaDeclaraciones::kDetalles: {
      const bool resultados = decl.Modo == cListaDeclaraciones::kResultados;
      PonerAncho(resultados ? DisposicionDeclaraciones::kAnchoResultados
                            : DisposicionDeclaraciones::kAncho);
      mostrar({"fraLista", "frmNue", "frmBotonesDeclaracion"}, false);
      mostrar({resultados ? "fraDetalles" : "fraResultados"}, false);
      QWidget* panel = Control(resultados ? "fraResultados" : "fraDetalles");
      panel->move(Control("shpMarco1_1")->x(), Control("fraLista")->y());
      panel->show();
      break;
    }
    default:
      break;
  }
  SoloLectura();
}

void frmDeclaraciones_718::PonerAncho(int twips) {
  if (width() == Pixeles(twips)) return;
  setFixedWidth(Pixeles(twips));
  // The declarant strip's frame spans the window, as the panel below does.
  QWidget* franja = Control("shpMarco1_1");
  franja->resize(Pixeles(twips) - 2 * franja->x(), franja->height());
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->adjustSize();
}
