// The record editor's tabs, with their two children, and the ways out of the
// editor.

#include <QFrame>
#include <QPushButton>
#include <QTabBar>

#include <array>

#include "library/data/Conversiones.h"
#include "library/data/TablasUsuario.h"
#include "program/records/CajaCodigo.h"
#include "program/records/EditorVinculado.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpdoi.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/records/cdpbi.h"
#include "program/records/ctrDatosPro.h"
#include "program/records/ctrDeclarado.h"
#include "program/records/ctrDpbi.h"
#include "program/records/ctrDpdoi.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfr.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/PreguntaDescartar.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

// "The record has been changed. Do you want to drop the changes and leave?"
// under the title "Drop the changes".
constexpr int kCancelarRegistro = 760;

const QString kDatosPropios = QStringLiteral("ctrdatosdet");

// The own-data editor of each book group, and its tab's caption.
struct EditorDatosPropios {
  QWidget* (*crear)(QWidget* contenedor);
  int rotulo;
};
template <class Editor>
QWidget* Nuevo(QWidget* contenedor) {
  return new Editor(contenedor);
}
constexpr std::array<EditorDatosPropios, 4> kEditores = {{
    {Nuevo<ctrDpfr>, 230},   // R, S
    {Nuevo<ctrDpfe>, 231},   // E, F
    {Nuevo<ctrDpbi>, 229},   // I, J
    {Nuevo<ctrDpdoi>, 228},  // U
}};

// The data of every book group but `indice` is dropped: a record has the
// own data of its book only.
void InicializarOtros(int indice) {
  if (indice != 1) objDpfe().InicializarTodo();
  if (indice != 0) objDpfr().InicializarTodo();
  if (indice != 2) objDpbi().Inicializar();
  if (indice != 3) objDpdoi().Inicializar();
}

}  // namespace

void ctrDeclarado::Mostrar(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kEditores.size())) return;
  const EditorDatosPropios& editor = kEditores[static_cast<size_t>(indice)];
  // The editor in place gives up its name first, and goes only once the new
  // one exists: a book whose editor cannot be made leaves the tabs as they
  // were.
  QWidget* anterior = datosPropios_;
  if (anterior) anterior->setObjectName(QString());
  QWidget* nuevo = nullptr;
  try {
    nuevo = CrearDatosPropios(indice, fraDeclarado_);
    nuevo->setObjectName(kDatosPropios);
  } catch (...) {
    if (anterior) anterior->setObjectName(kDatosPropios);
    throw;
  }
  if (anterior) {
    anterior->hide();
    anterior->deleteLater();
  }
  datosPropios_ = nuevo;
  InicializarOtros(indice);
  VigilarTeclas(nuevo);
  const QSignalBlocker sinAvisos(SSTab1_);
  if (SSTab1_->count() < 2) SSTab1_->addTab(QString());
  SSTab1_->setTabText(1, Texto(editor.rotulo));
  objGeneral().ctlDeclarados = nuevo;
  Encajar(objGeneral().ctlDeclarados);
  // Shown when the user selects its tab.
  nuevo->setVisible(SSTab1_->currentIndex() == 1);
}

QWidget* ctrDeclarado::CrearDatosPropios(int indice, QWidget* contenedor) const {
  return kEditores[static_cast<size_t>(indice)].crear(contenedor);
}

void ctrDeclarado::Encajar(QWidget* hijo) {
  hijo->move(fraPestanas_->pos());
  fraPestanas_->resize(hijo->size());
  hijo->raise();
  OrdenarTabulacion();
}

void ctrDeclarado::OrdenarTabulacion() {
  // Each child's controls in their own order, wherever an earlier ordering
  // or a newer editor has put them in the focus chain: the whole chain is
  // walked once.
  QList<QWidget*> orden{SSTab1_};
  for (QWidget* hijo : {static_cast<QWidget*>(factura_), datosPropios_}) {
    if (!hijo) continue;
    for (QWidget* w = hijo->nextInFocusChain(); w != hijo; w = w->nextInFocusChain())
      if (hijo->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) orden.append(w);
  }
  orden << cmdGuardar_ << cmdCancelar_;
  for (qsizetype i = 1; i < orden.size(); ++i) QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void ctrDeclarado::SSTab1_Click(int anterior) {
  QWidget* factura = factura_;
  QWidget* oculto = anterior == 0 ? factura : datosPropios_;
  QWidget* visible = anterior == 0 ? datosPropios_ : factura;
  // The tab being left is taken as it stands: text dropped or pasted into
  // it without a key would otherwise stay out of its model, which Guardar
  // no longer reads once the tab is hidden.
  if (auto* pestana = dynamic_cast<EditorVinculado*>(oculto); pestana && oculto->isVisible())
    pestana->Recoger();
  if (oculto) oculto->hide();
  if (visible) {
    Encajar(visible);
    visible->show();
  }
}

void ctrDeclarado::CambiarPestana(int paso) {
  const int pestanas = SSTab1_->count();
  if (pestanas < 2) return;
  SSTab1_->setCurrentIndex((SSTab1_->currentIndex() + paso + pestanas) % pestanas);
  QWidget* pagina = SSTab1_->currentIndex() == 0 ? factura_ : datosPropios_;
  if (!pagina) return;
  // The tab order leads from the tabs through the page shown.
  for (QWidget* w = SSTab1_->nextInFocusChain(); w && w != SSTab1_; w = w->nextInFocusChain()) {
    if (pagina->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void ctrDeclarado::descarga(ModoDescarga modo) {
  CursorEspera espera;
  if (modo == ModoDescarga::Lista) {
    // The records window anew: its loading shows the list.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (auto* ventana = qobject_cast<VentanaMDI*>(w)) {
        ventana->Cambiar(ventana->objectName());
        return;
      }
  } else if (modo == ModoDescarga::Guardar) {
    const Kendrum::Valor clave = objDeclarado().GuardarDeclarado();
    // An empty answer: the fault list was shown, the typed values stay.
    if (clave.EsNumero() && Kendrum::CLng(clave) > 0) emit InsertarControl(1);
  }
}

void ctrDeclarado::cmdGuardar_Click() {
  // Every box is taken as it stands, the code boxes and the box being typed
  // in as on leaving them, before the record is saved, also when the button
  // was pressed from the keyboard or the window is not the active one.
  Recoger();
  CajaCodigo::Dejar(this);
  cmdGuardar_->setFocus(Qt::OtherFocusReason);
  descarga(ModoDescarga::Guardar);
}

bool ctrDeclarado::ConfirmarSalida() {
  Recoger();
  // A code still in its box is taken too: when the program ends no other
  // control takes the focus from the box.
  const bool codigoSinTomar = CajaCodigo::TomarEscritos(this);
  cDeclarado& d = objDeclarado();
  if (!d.Modificado && !codigoSinTomar) return true;
  if (!PreguntarDescartar(kCancelarRegistro)) return false;
  // The changes are dropped: the next record starts unchanged.
  d.Modificado = false;
  return true;
}

void ctrDeclarado::FilaEliminada(const QString& lugar, const Kendrum::Fallo& fallo) {
  // Nothing was stored, and what was typed has nowhere to go.
  objDeclarado().Modificado = false;
  InformarFilaEliminada(QStringLiteral("ctrDeclarado"), lugar, fallo, true);
  if (fallo.Tabla() == Kendrum::kTablaDeclarados) {
    // The record alone is gone: the list without it.
    emit InsertarControl(1);
    return;
  }
  emit VolverADeclaraciones();
}

void ctrDeclarado::cmdCancelar_Click() {
  cmdCancelar_->setFocus(Qt::OtherFocusReason);
  if (!ConfirmarSalida()) return;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kDeclarados;
  descarga(ModoDescarga::Lista);
}
