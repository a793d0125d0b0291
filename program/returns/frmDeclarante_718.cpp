/*
 * Builds the declarant's window from a table of controls and edits the shared current declarant in
 * it. Typing in the bound boxes reaches the declarant at once through Vinculo, while the street
 * type and province codes are looked up and taken when their box loses the focus or a line is
 * chosen in the pop-up list. Accepting, cancelling and closing all collect the boxes first and
 * then decide by Modificado whether to store, ask or simply leave. Procedencia decides whether the
 * declarant is reset after storing and where an unchanged edit leads. Once the window is
 * unloading, no more boxes are collected, as the declarant may already have been reset.
 */
#include "program/returns/frmDeclarante_718.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "library/data/Valor.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/CamposDeclarante.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/TeclasVentana.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/PreguntaDescartar.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

// Windows are opened by name, as TerminarEdicion does with the returns window, so this text must
// match the one callers use.
VERTALO_REGISTRAR_VENTANA(frmDeclarante_718, "frmDeclarante_718")

namespace {

const QString kVentana = QStringLiteral("frmDeclarante_718");

using Disposicion::Tipo;
// In tab order; the labels stand before the boxes they head.
constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclarante", Tipo::Etiqueta, 840, 240, 7200, 300, 145},
    {"lblNIF", Tipo::Etiqueta, 240, 780, 1500, 255, 136},
    {"txtNIF", Tipo::Texto, 240, 1035, 1500, 315, 0, 9},
    {"lblNombre", Tipo::Etiqueta, 1860, 780, 6180, 255, 137},
    {"txtNombre", Tipo::Texto, 1860, 1035, 6180, 315, 0, 40},
    {"lblSiglas", Tipo::Etiqueta, 240, 1500, 900, 255, 143},
    {"txtSiglas", Tipo::Texto, 240, 1755, 540, 315, 0, 2},
    {"picSiglas", Tipo::Selector, 810, 1755, 330, 315},
    {"txtNomVia", Tipo::Texto, 1200, 1755, 2520, 315},
    {"lblViaPub", Tipo::Etiqueta, 3840, 1500, 4200, 255, 147},
    {"txtViaPub", Tipo::Texto, 3840, 1755, 4200, 315, 0, 20},
    {"lblNumero", Tipo::Etiqueta, 240, 2220, 1320, 255, 139},
    {"txtNumero", Tipo::Texto, 240, 2475, 1320, 315, 0, 5},
    {"lblLetra", Tipo::Etiqueta, 1680, 2220, 1320, 255, 133},
    {"txtLetra", Tipo::Texto, 1680, 2475, 1320, 315, 0, 2},
    {"lblEscalera", Tipo::Etiqueta, 3120, 2220, 1560, 255, 132},
    {"txtEscalera", Tipo::Texto, 3120, 2475, 1560, 315, 0, 2},
    {"lblPiso", Tipo::Etiqueta, 4800, 2220, 1560, 255, 140},
    {"txtPiso", Tipo::Texto, 4800, 2475, 1560, 315, 0, 2},
    {"lblMano", Tipo::Etiqueta, 6480, 2220, 1560, 255, 134},
    {"txtMano", Tipo::Texto, 6480, 2475, 1560, 315, 0, 3},
    {"lblProvin", Tipo::Etiqueta, 240, 2940, 900, 255},
    {"txtProvin", Tipo::Texto, 240, 3195, 540, 315, 0, 2},
    {"picProvin", Tipo::Selector, 810, 3195, 330, 315},
    {"lblNombreProvincia", Tipo::Etiqueta, 1200, 2940, 2520, 255, 138},
    {"txtNombreProv", Tipo::Texto, 1200, 3195, 2520, 315, 0, 16},
    {"lblCPost", Tipo::Etiqueta, 3840, 2940, 1560, 255, 131},
    {"txtCPost", Tipo::Texto, 3840, 3195, 1560, 315, 0, 5},
    {"lblMunici", Tipo::Etiqueta, 5520, 2940, 2520, 255, 135},
    {"txtMunici", Tipo::Texto, 5520, 3195, 2520, 315, 0, 12},
    {"lblTelNum", Tipo::Etiqueta, 240, 3660, 1800, 255, 144},
    {"txtTelNum", Tipo::Texto, 240, 3915, 1800, 315, 0, 9},
    {"lblNifRepLegal", Tipo::Etiqueta, 2160, 3660, 3240, 255, 349},
    {"txtNifRep", Tipo::Texto, 2160, 3915, 1800, 315, 0, 9},
    {"lblTitDeclarante1", Tipo::Etiqueta, 240, 4500, 7800, 300, 146},
    {"lblNombrePdc", Tipo::Etiqueta, 240, 4980, 5640, 255, 137},
    {"txtNomPdc", Tipo::Texto, 240, 5235, 5640, 315, 0, 40},
    {"lblTelefonoPdc", Tipo::Etiqueta, 6000, 4980, 2040, 255, 144},
    {"txtTelPdc", Tipo::Texto, 6000, 5235, 2040, 315, 0, 9},
    {"cmdAceptar", Tipo::Boton, 5040, 5880, 1440, 390, 106},
    {"cmdCancelar", Tipo::Boton, 6600, 5880, 1440, 390, 107},
};
// In twips. The rightmost controls end at 8040, which leaves the same 240 on the right as on the
// left.
constexpr int kAncho = 8280;
constexpr int kAlto = 6480;

// "The declarant has been changed. Do you want to drop the changes and
// leave?"
constexpr int kCancelarDeclarante = 207;

// TomarProvincia relies on the digits: toInt gives 0 for a text that is no number.
constexpr const char* kCajasNumericas[] = {"txtNumero", "txtCPost", "txtTelNum", "txtTelPdc",
                                           "txtProvin"};

// Names the place for the error handling: Form_Load becomes frmDeclaranteT.Form_Load.
QString Lugar(const char* procedimiento) {
  return QStringLiteral("frmDeclaranteT.") + QLatin1String(procedimiento);
}

// A province code written with two digits.
QString DosCifras(int codigo) { return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')); }

}  // namespace

// The controls are created first, since everything after looks them up by name. Connections and
// key handling come next, then the captions and the declarant's data, and the watch on the boxes
// last.
frmDeclarante_718::frmDeclarante_718(QWidget* padre) : VentanaMDI(padre) {
  AtenderEvento(kVentana, Lugar("Form_Load"), [this] {
    Disposicion::Crear(this, kControles);
    resize(Pixeles(kAncho), Pixeles(kAlto));
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setGeometry(RectanguloTwips(240, 150, 480, 480));
    imagen->setPixmap(ilsMDI32(1));
    for (const char* nombre : kCajasNumericas) AceptarSoloDigitos(Caja(nombre));
    // These two show the names found for the codes beside them, so only a valid code changes them.
    for (const char* nombre : {"txtNomVia", "txtNombreProv"}) MostrarSoloLectura(Caja(nombre));
    // Has to follow the creation of the boxes: eventFilter selects their text on entry and takes
    // the two codes on leaving.
    for (QLineEdit* caja : findChildren<QLineEdit*>()) caja->installEventFilter(this);

    auto* picSiglas = Hijo<BotonLista>(this, "picSiglas");
    auto* picProvin = Hijo<BotonLista>(this, "picProvin");
    picSiglas->Servir(Caja("txtSiglas"));
    picProvin->Servir(Caja("txtProvin"));
    const auto abrirSiglas = [this, picSiglas] {
      AbrirLista(picSiglas, QStringLiteral("Siglas"), 2000, 1050, Caja("txtSiglas"));
    };
    const auto abrirProvincias = [this, picProvin] {
      AbrirLista(picProvin, QStringLiteral("Prov"), 1400, 1500, Caja("txtProvin"));
    };
    connect(picSiglas, &BotonLista::clicked, this,
            [abrirSiglas] { AtenderEvento(kVentana, Lugar("picSiglas_Click"), abrirSiglas); });
    connect(picProvin, &BotonLista::clicked, this, [abrirProvincias] {
      AtenderEvento(kVentana, Lugar("picProvin_Click"), abrirProvincias);
    });

    // Enter in a code box opens its list, and the box keeps the focus.
    auto* teclas = new TeclasVentana(this);
    teclas->AlPulsarEnter(Caja("txtSiglas"), [this, abrirSiglas] {
      AtenderEvento(kVentana, Lugar("txtSiglas_KeyPress"), [this, abrirSiglas] {
        // Events still waiting, such as a text selection queued by eventFilter, are handled before
        // the list opens.
        QCoreApplication::processEvents();
        abrirSiglas();
        Caja("txtSiglas")->setFocus();
      });
    });
    teclas->AlPulsarEnter(Caja("txtProvin"), [this, abrirProvincias] {
      AtenderEvento(kVentana, Lugar("txtProvin_KeyPress"), [this, abrirProvincias] {
        QCoreApplication::processEvents();
        abrirProvincias();
        Caja("txtProvin")->setFocus();
      });
    });

    // Makes the handler both buttons give AtenderEvento for a record that has been deleted. It
    // keeps only the pointer to the name, so the name must be a literal.
    const auto alEliminada = [this](const char* lugar) {
      return [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(Lugar(lugar), f); };
    };
    connect(Hijo<QPushButton>(this, "cmdAceptar"), &QPushButton::clicked, this,
            [this, alEliminada] {
              AtenderEvento(
                  kVentana, Lugar("cmdAceptar_Click"), [this] { TerminarEdicion(0); },
                  alEliminada("cmdAceptar_Click"));
            });
    SalidaConEsc(Hijo<QPushButton>(this, "cmdCancelar"));
    connect(Hijo<QPushButton>(this, "cmdCancelar"), &QPushButton::clicked, this,
            [this, alEliminada] {
              AtenderEvento(
                  kVentana, Lugar("cmdCancelar_Click"), [this] { TerminarEdicion(1); },
                  alEliminada("cmdCancelar_Click"));
            });

    AplicarEstilo(this);
    AñadirCaptions();
    // The boxes are filled before the watch below begins, so that showing the data is not taken
    // for an edit.
    MostrarDeclarante();
    // Whatever the user does to a box (keys, paste, drag and drop, undo)
    // reaches the declarant as it is done.
    cDeclarante& d = objDeclarante();
    Vinculo::Vigilar(CamposDeclarante::kCampos, this, d, d.Modificado);
  });
}

QLineEdit* frmDeclarante_718::Caja(const char* nombre) const {
  return Hijo<QLineEdit>(this, nombre);
}

void frmDeclarante_718::AñadirCaptions() {
  setWindowTitle(Texto(145));
  Disposicion::PonerRotulos(this, kControles);
  // The same in both languages.
  Hijo<QLabel>(this, "lblProvin")->setText(QStringLiteral("Cod P"));
}

// Shows the bound fields first, then the two codes with the names looked up for them.
void frmDeclarante_718::MostrarDeclarante() {
  ConLugarYSalto(Lugar("MostrarDeclarante"), [this] {
    const cDeclarante& d = objDeclarante();
    Vinculo::Mostrar(CamposDeclarante::kCampos, d, this);
    Caja("txtSiglas")->setText(d.Siglas);
    Caja("txtNomVia")->setText(objGeneral().ObtenerVia(d.Siglas));
    // A code of 0 means that no province is set, and both boxes are left as they are. The name is
    // looked up with the two-digit text, so 7 is searched as 07.
    if (d.CodProvin > 0) {
      Caja("txtProvin")->setText(DosCifras(d.CodProvin));
      Caja("txtNombreProv")->setText(objGeneral().ObtenerProvincia(Caja("txtProvin")->text()));
    }
  });
}

// Takes the same way as cmdCancelar, so changes are asked about before they are dropped.
void frmDeclarante_718::CerrarConMarco() { TerminarEdicion(1); }

// Ends the edit without a question, because there is no record left to store to. The report comes
// first, while Modificado still tells whether changes were lost; only then is the declarant reset
// and the window unloaded.
void frmDeclarante_718::FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) {
  // Changes not yet stored are what was refused.
  cDeclarante& d = objDeclarante();
  InformarFilaEliminada(kVentana, evento, fallo, d.Modificado);
  d.Modo = cDeclarante::kNinguno;
  d.InicializaDatos();
  Descargar();
}

// Watches the boxes without swallowing an event: each one still goes on to the base class.
bool frmDeclarante_718::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return VentanaMDI::eventFilter(objeto, evento);
  const QString nombre = caja->objectName();
  switch (evento->type()) {
    case QEvent::FocusIn:
      // Selected after the click that brought the focus has placed the cursor.
      QMetaObject::invokeMethod(
          caja, [caja] { SeleccionarTexto(caja); }, Qt::QueuedConnection);
      break;
    case QEvent::FocusOut: {
      // The focus leaving the window (a pop-up list, the message box) is no
      // leaving of the box.
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) break;
      if (nombre == QStringLiteral("txtSiglas"))
        AtenderEvento(kVentana, Lugar("txtSiglas_LostFocus"), [this] {
          // The focus is moved only when the code differed from the declarant's. An unchanged code
          // leaves the focus where the user sent it.
          if (TomarSiglas()) Enfocar(Caja("txtViaPub"));
        });
      else if (nombre == QStringLiteral("txtProvin"))
        AtenderEvento(kVentana, Lugar("txtProvin_LostFocus"), [this] {
          if (TomarProvincia()) Enfocar(Caja("txtCPost"));
        });
      break;
    }
    default:
      break;
  }
  return VentanaMDI::eventFilter(objeto, evento);
}

// Opens the shared list 950 twips below the button's top, in screen coordinates. The key names
// both the list and its column, and SelValorLista later tells the lists apart by it. The box's
// text is passed as the current value.
void frmDeclarante_718::AbrirLista(BotonLista* boton, const QString& clave, int16_t anchoColumna,
                                   int16_t altoLista, QLineEdit* caja) {
  const QPoint esquina = boton->mapTo(this, QPoint(0, 0));
  frmContenedorLista_718::Mostrar(
      this, mapToGlobal(QPoint(esquina.x(), esquina.y() + Pixeles(950))), clave, clave,
      anchoColumna, 250, altoLista, caja->text(), [this](QTreeWidget* lista) {
        AtenderEvento(kVentana, Lugar("SelValorLista"), [this, lista] { SelValorLista(lista); });
      });
}

// Takes the chosen line into the declarant and the boxes. Choosing the code already held marks no
// change but still moves the focus to the next box; with no line chosen nothing happens.
void frmDeclarante_718::SelValorLista(QTreeWidget* lsvLista) {
  const QTreeWidgetItem* elegido = lsvLista->currentItem();
  if (!elegido) return;
  cDeclarante& d = objDeclarante();
  const QString clave = Tag(lsvLista).toUpper();
  const QString codigo = CodigoElemento(elegido);
  if (clave == QStringLiteral("PROV")) {
    if (codigo.toInt() != d.CodProvin) {
      // Set before the box and before the focus moves, so that TomarProvincia finds box and
      // declarant equal and does not look the code up again.
      d.CodProvin = static_cast<int16_t>(codigo.toInt());
      Caja("txtNombreProv")->setText(elegido->text(0).toUpper());
      Caja("txtProvin")->setText(DosCifras(d.CodProvin));
      d.Modificado = true;
    }
    Caja("txtCPost")->setFocus();
  } else if (clave == QStringLiteral("SIGLAS")) {
    if (codigo != d.Siglas) {
      d.Siglas = codigo;
      Caja("txtSiglas")->setText(codigo);
      Caja("txtNomVia")->setText(elegido->text(0).toUpper());
      d.Modificado = true;
    }
    Caja("txtViaPub")->setFocus();
  }
}

// Checks the typed code against the list and returns true when a differing text was dealt with. An
// unknown code is handled in two ways. Without noEsCodigo the old code returns to the box with a
// beep: XX typed over CL becomes CL again. With it, XX stays in the box, the flag is raised and
// the result is false.
bool frmDeclarante_718::TomarSiglas(bool* noEsCodigo) {
  cDeclarante& d = objDeclarante();
  QLineEdit* caja = Caja("txtSiglas");
  if (caja->text() == d.Siglas) return false;
  // The pop-up list's single instance is used here for the lookup alone, with the list of codes
  // loaded first.
  frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
  lista->InicializarLista(QStringLiteral("Siglas"));
  lista->OldValue = d.Siglas;
  const QString descripcion = lista->ListValue(caja->text());
  if (descripcion.isEmpty() && noEsCodigo) {
    *noEsCodigo = true;
    return false;
  }
  if (descripcion.isEmpty()) {
    caja->setText(d.Siglas);
    Pitar();
  } else {
    Caja("txtNomVia")->setText(descripcion);
    d.Modificado = true;
  }
  // Right for both outcomes: after a refusal the box holds the old code again, so the declarant
  // keeps it.
  d.Siglas = caja->text();
  return true;
}

// Works as TomarSiglas does, but compares numbers, so 07 in the box equals a stored 7. An empty
// box counts as 0 and is no change when no province is set.
bool frmDeclarante_718::TomarProvincia(bool* noEsCodigo) {
  cDeclarante& d = objDeclarante();
  QLineEdit* caja = Caja("txtProvin");
  // Done before the comparison, so the box gets its two digits even if the code is unchanged, and
  // the lookup searches 08 rather than 8.
  if (caja->text().size() == 1) caja->setText(QLatin1Char('0') + caja->text());
  if (caja->text().toInt() == d.CodProvin) return false;
  frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
  lista->InicializarLista(QStringLiteral("PROV"));
  lista->OldValue = QString::number(d.CodProvin);
  const QString descripcion = lista->ListValue(caja->text());
  if (descripcion.isEmpty() && noEsCodigo) {
    *noEsCodigo = true;
    return false;
  }
  if (descripcion.isEmpty()) {
    caja->setText(DosCifras(d.CodProvin));
    Pitar();
  } else {
    d.Modificado = true;
    Caja("txtNombreProv")->setText(descripcion);
  }
  d.CodProvin = static_cast<int16_t>(caja->text().toInt());
  return true;
}

// Queued because it is called while a box is losing the focus; set at once, the focus would be
// overtaken by the change still under way.
void frmDeclarante_718::Enfocar(QWidget* control) {
  QMetaObject::invokeMethod(
      control, [control] { control->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// Brings the declarant level with the boxes before an edit ends. It covers a code box that still
// has the focus and has not been taken yet. Without noEsCodigo an unknown code is put back, as
// when the box is left.
void frmDeclarante_718::Recoger(bool* noEsCodigo) {
  cDeclarante& d = objDeclarante();
  Vinculo::Recoger(CamposDeclarante::kCampos, this, d, d.Modificado);
  TomarSiglas(noEsCodigo);
  TomarProvincia(noEsCodigo);
}

bool frmDeclarante_718::DescartarCambios() { return PreguntarDescartar(kCancelarDeclarante); }

// Returns true when the window may close. It stores nothing: changes are either dropped with the
// user's consent or keep the window open. During unloading it agrees at once, so the question is
// not asked twice.
bool frmDeclarante_718::ConfirmarSalida() {
  if (Descargando()) return true;
  // A code box holding a text that is no code is asked about too, the text
  // kept in it should the user stay.
  bool noEsCodigo = false;
  Recoger(&noEsCodigo);
  cDeclarante& d = objDeclarante();
  if (!d.Modificado && !noEsCodigo) return true;
  if (!DescartarCambios()) return false;
  // Thrown away as Cancelar throws them away: the window goes with them.
  d.InicializaDatos();
  Descargar();
  return true;
}

// Ends the edit: accion 0 stores the changes, another value drops them after asking. With no
// changes both do the same, and nothing is validated or stored.
void frmDeclarante_718::TerminarEdicion(int accion) {
  // A window on its way out binds no more: its model may have been reset.
  if (Descargando()) return;
  // What every box shows, however it got there, is what the edit ends with.
  Recoger();
  cDeclarante& d = objDeclarante();
  if (d.Modificado && accion == 0) {
    bool nifRepetido = false;
    Kendrum::Valor errores;
    // A declarant that fails validation is not stored, and the window stays open with what was
    // typed.
    if (!d.ValidarDeclarante(false, nifRepetido, errores)) return;
    {
      // The inner block restores the cursor before the window is unloaded.
      CursorEspera espera;
      d.GuardarDeclarante();
      // With a Procedencia other than 0 the stored declarant stays current instead of being reset.
      if (d.Procedencia == 0) d.InicializaDatos();
    }
    Descargar();
    return;
  }
  if (d.Modificado) {
    // A refusal leaves the window, the boxes and the declarant as they are.
    if (!DescartarCambios()) return;
    CursorEspera espera;
    d.InicializaDatos();
    Descargar();
    return;
  }
  // Nothing was changed, so the declarant stays current and the returns window takes this one's
  // place. With Procedencia 0 it is reset and the window just closes.
  if (d.Procedencia != 0) {
    Cambiar(QStringLiteral("frmDeclaraciones_718"));
    return;
  }
  CursorEspera espera;
  d.InicializaDatos();
  Descargar();
}
