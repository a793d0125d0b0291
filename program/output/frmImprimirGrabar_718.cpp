/*
 * Offers what to do with a return, print copies of it, write it to a file or both, and hands the
 * choice to RealizarOperacion. The constructor lays out the controls, connects them and fills the
 * header; from then on PresentarBotones works out from the ticks what is enabled, after clicks on
 * the boxes and when the window is activated. The shared objImprGrabar must be set before the
 * window is built: its ProcImprimir decides whether the header is shown and where closing leads,
 * and its Ejercicio the path offered. The destructor initialises that state again, so nothing may
 * count on it once the window has gone.
 */
#include "program/output/frmImprimirGrabar_718.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "library/data/TablasUsuario.h"
#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/SeleccionEntrada.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

VERTALO_REGISTRAR_VENTANA(frmImprimirGrabar_718, "frmImprimirGrabar_718")

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 7800;  // twips
constexpr int kAlto = 6000;

// The header boxes carry this tag and are only written by the window.
const QString kCabecera = QStringLiteral("Cabecera");

// Positions and sizes are in twips. Rows that name fraDeclarante are placed from that frame's
// corner, so txtNifDeclarante at 615 lies 480 + 615 = 1095 below the window's top, and hiding the
// frame hides them all. The names are the keys the constructor looks the controls up by: a name
// changed here must be changed there too.
constexpr Disposicion::Control kControles[] = {
    {"lblTitGrabImpr", Tipo::Etiqueta, 240, 120, 7320, 300, 281},
    {"fraDeclarante", Tipo::Marco, 120, 480, 7560, 2020},
    {"lblTitDeclarante", Tipo::Etiqueta, 120, 60, 3000, 255, 145, 0, "fraDeclarante"},
    {"lblNifDeclarante", Tipo::Etiqueta, 120, 360, 1300, 255, 136, 0, "fraDeclarante"},
    {"txtNifDeclarante", Tipo::Texto, 120, 615, 1300, 315, 0, 9, "fraDeclarante"},
    {"lblNombreDeclarante", Tipo::Etiqueta, 1560, 360, 5800, 255, 189, 0, "fraDeclarante"},
    {"txtNombreDeclarante", Tipo::Texto, 1560, 615, 5800, 315, 0, 40, "fraDeclarante"},
    {"lblDatosDeclaracion", Tipo::Etiqueta, 120, 1030, 3000, 255, 278, 0, "fraDeclarante"},
    {"lblEjercicio", Tipo::Etiqueta, 120, 1330, 1000, 255, 192, 0, "fraDeclarante"},
    {"txtEjercicio", Tipo::Texto, 120, 1585, 1000, 315, 0, 9, "fraDeclarante"},
    {"lblPeriodo", Tipo::Etiqueta, 1260, 1330, 2000, 255, 204, 0, "fraDeclarante"},
    {"txtPeriodo", Tipo::Texto, 1260, 1585, 2000, 315, 0, 15, "fraDeclarante"},
    {"lblDeclarados", Tipo::Etiqueta, 3400, 1330, 1500, 255, 202, 0, "fraDeclarante"},
    {"txtDeclarados", Tipo::Texto, 3400, 1585, 1500, 315, 0, 40, "fraDeclarante"},
    {"lnlNoSeq", Tipo::Etiqueta, 5040, 1330, 1500, 255, 0, 0, "fraDeclarante"},
    {"txtNoSeq", Tipo::Texto, 5040, 1585, 1500, 315, 0, 9, "fraDeclarante"},
    {"shpMarco1_TipoPre", Tipo::Forma, 120, 2640, 3700, 2560},
    {"lblOpciones", Tipo::Etiqueta, 240, 2700, 3400, 255, 280},
    {"shpOpcionesImp", Tipo::Forma, 3960, 2640, 3720, 2560},
    {"lblOpcionesImp", Tipo::Etiqueta, 4080, 2700, 3400, 255, 279},
    {"labelFechaPresentacion", Tipo::Etiqueta, 4200, 4200, 3300, 255, 282},
    {"txtFechaPresentacion", Tipo::Fecha, 4200, 4455, 1400, 315},
    {"lblFecha", Tipo::Etiqueta, 5700, 4490, 1700, 255, 234},
    {"cmdOpcImp", Tipo::Boton, 120, 5400, 2600, 405, 283},
    {"cmdAceptar", Tipo::Boton, 4080, 5400, 1700, 405, 106},
    {"cmdCancelar", Tipo::Boton, 5880, 5400, 1700, 405, 107},
};

// The check boxes, which the layout table has no kind for.
struct Casilla {
  const char* nombre;
  // Left and top in twips, measured from the window and not from a frame, then the caption's
  // number in the string table.
  int izquierda, arriba, rotulo;
};
constexpr Casilla kCasillas[] = {
    {"chkImprimir", 360, 3080, 287},        {"chkGrabar", 360, 3460, 288},
    {"chkBorrador", 4200, 3080, 284},       {"chkInteresado", 4200, 3400, 285},
    {"chkAdministracion", 4200, 3720, 286},
};

// The PDF file offered when the copies are printed to a file, named in the
// interface language.
constexpr int kNombrePdf = 844;

// Today as one number, year, month and day from left to right: year 2000, month 3, day 5 gives
// 20000000 + 300 + 5 = 20000305. This is the form FechaPantalla is given.
int32_t Hoy() {
  const QDate hoy = QDate::currentDate();
  return hoy.year() * 10000 + hoy.month() * 100 + hoy.day();
}

}  // namespace

frmImprimirGrabar_718::frmImprimirGrabar_718(QWidget* padre) : VentanaMDI(padre) {
  setObjectName(QStringLiteral("frmImprimirGrabar_718"));
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  // The program's printer, as every other print starts from it (the PDF
  // file offered when there is no default printer); the printer button
  // changes it.
  NuevaImpresora();
  preguntarImpresora_ = !ImprimirSinPreguntar();
  Disposicion::Crear(this, kControles);
  for (const Casilla& c : kCasillas) {
    auto* casilla = new QCheckBox(this);
    casilla->setObjectName(QString::fromLatin1(c.nombre));
    casilla->setGeometry(RectanguloTwips(c.izquierda, c.arriba, 3300, 300));
  }
  // Looks a control up as a plain QWidget. The static_casts below trust the kind given in
  // kControles or the QCheckBox made in the loop above, so a row whose kind changes needs its cast
  // changed as well.
  auto hijo = [this](const char* nombre) { return Hijo<QWidget>(this, nombre); };
  chkImprimir_ = static_cast<QCheckBox*>(hijo("chkImprimir"));
  chkGrabar_ = static_cast<QCheckBox*>(hijo("chkGrabar"));
  chkBorrador_ = static_cast<QCheckBox*>(hijo("chkBorrador"));
  chkInteresado_ = static_cast<QCheckBox*>(hijo("chkInteresado"));
  chkAdministracion_ = static_cast<QCheckBox*>(hijo("chkAdministracion"));
  txtFechaPresentacion_ = Hijo<CajaFecha>(this, "txtFechaPresentacion");
  labelFechaPresentacion_ = static_cast<QLabel*>(hijo("labelFechaPresentacion"));
  cmdOpcImp_ = static_cast<QPushButton*>(hijo("cmdOpcImp"));
  cmdAceptar_ = static_cast<QPushButton*>(hijo("cmdAceptar"));
  shpMarco1_TipoPre_ = hijo("shpMarco1_TipoPre");
  shpOpcionesImp_ = hijo("shpOpcionesImp");
  // The two frames are siblings of the controls drawn inside them, not their parents. At the
  // bottom of the stack they can neither cover those controls nor take their clicks.
  shpMarco1_TipoPre_->lower();
  shpOpcionesImp_->lower();
  QFont negrita = font();
  negrita.setBold(true);
  for (const char* titulo : {"lblTitGrabImpr", "lblTitDeclarante", "lblDatosDeclaracion",
                             "lblOpciones", "lblOpcionesImp"})
    hijo(titulo)->setFont(negrita);
  for (const char* caja : {"txtNoSeq", "txtPeriodo", "txtDeclarados", "txtEjercicio",
                           "txtNombreDeclarante", "txtNifDeclarante"}) {
    // CargarControl finds the boxes to grey by this tag.
    PonerTag(hijo(caja), kCabecera);
    MostrarSoloLectura(hijo(caja));
  }
  hijo("fraDeclarante")->hide();
  txtFechaPresentacion_->setEnabled(false);
  // Today's date comes written in: another date replaces it.
  SeleccionarTodoAlEntrar(txtFechaPresentacion_);
  cmdOpcImp_->setEnabled(false);
  cmdAceptar_->setEnabled(false);

  // Connects a button to a method of this window, run inside AtenderEvento, with FilaEliminada as
  // the handler for a row that has gone. The lambda keeps the evento pointer and reads it at each
  // click, so it must be a string literal or something else that outlives the window.
  auto alPulsar = [this](QAbstractButton* boton, const char* evento, auto accion) {
    connect(boton, &QAbstractButton::clicked, this, [this, evento, accion] {
      const QString lugar = QStringLiteral("frmImprimirGrabar_718.") + QString::fromLatin1(evento);
      AtenderEvento(
          objectName(), lugar, [this, accion] { (this->*accion)(); },
          [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
    });
  };
  alPulsar(chkImprimir_, "chkImprimir_Click", &frmImprimirGrabar_718::PresentarBotones);
  alPulsar(chkGrabar_, "chkGrabar_Click", &frmImprimirGrabar_718::chkGrabar_Click);
  for (QCheckBox* copia : {chkBorrador_, chkInteresado_, chkAdministracion_})
    alPulsar(copia, "chkCopia_Click", &frmImprimirGrabar_718::PresentarBotones);
  alPulsar(cmdOpcImp_, "cmdOpcImp_Click", &frmImprimirGrabar_718::cmdOpcImp_Click);
  alPulsar(cmdAceptar_, "cmdAceptar_Click", &frmImprimirGrabar_718::RealizarOperacion);
  SalidaConEsc(static_cast<QPushButton*>(hijo("cmdCancelar")));
  // Cancelar is connected by hand because it passes an argument, which alPulsar cannot do.
  connect(static_cast<QPushButton*>(hijo("cmdCancelar")), &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmImprimirGrabar_718.cmdCancelar_Click"),
                  [this] { CerrarVentana(1); });
  });

  // Load: the header, the captions, the look, and the CD/DVD file offered
  // in the program's folder.
  CargarControl();
  AsignarTextos();
  AplicarEstilo(this);
  objSelFichero().RutaPorDefecto = RutaPorDefectoSoporte(objImprGrabar().Ejercicio);
  PresentarBotones();
}

frmImprimirGrabar_718::~frmImprimirGrabar_718() { objImprGrabar().InicializarDatos(); }

// Fills and shows the header when ProcImprimir is 1; with another value the frame stays hidden, as
// the constructor left it, and its boxes empty.
void frmImprimirGrabar_718::CargarControl() {
  const cImprGrabar& estado = objImprGrabar();
  if (estado.ProcImprimir != 1) return;
  Hijo<QWidget>(this, "fraDeclarante")->show();
  auto poner = [this](const char* caja, const QString& texto) {
    Hijo<QLineEdit>(this, caja)->setText(texto);
  };
  poner("txtEjercicio", QString::number(estado.Ejercicio));
  poner("txtPeriodo", NombrePeriodo(estado.Periodo, estado.Periodicidad).Texto());
  // The return's sequence number, which the NoSeq flag only says is set.
  poner("txtNoSeq", QString::number(objListaDeclaraciones().SECDECI));
  poner("txtDeclarados", QString::number(objListaDeclaraciones().NoDeclarados));
  poner("txtNifDeclarante", objDeclarante().NIF);
  poner("txtNombreDeclarante", objDeclarante().nombre);
  // The search goes down through fraDeclarante, where the tagged boxes are. Changing a copy of
  // each box's own palette keeps its other colours.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (Tag(control).toUpper() != kCabecera.toUpper()) continue;
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Base, QColor(224, 224, 224));
    control->setPalette(paleta);
  }
}

void frmImprimirGrabar_718::AsignarTextos() {
  setWindowTitle(Texto(277));
  Disposicion::PonerRotulos(this, kControles);
  // This label has caption number 0 in kControles, so its text is written here.
  Hijo<QLabel>(this, "lnlNoSeq")->setText(QStringLiteral("No Sequen"));
  for (const Casilla& c : kCasillas) Hijo<QCheckBox>(this, c.nombre)->setText(Texto(c.rotulo));
}

void frmImprimirGrabar_718::Form_Activate() { PresentarBotones(); }

// Brings the controls into line with the ticks. It is called directly after a tick is changed in
// code, because setChecked does not emit clicked.
void frmImprimirGrabar_718::PresentarBotones() {
  if (objImprGrabar().ProcImprimir == 1) {
    chkImprimir_->setEnabled(true);
    chkGrabar_->setEnabled(true);
  }
  const bool imprimir = chkImprimir_->isChecked();
  for (QCheckBox* copia : {chkBorrador_, chkInteresado_, chkAdministracion_}) {
    copia->setEnabled(imprimir);
    // Without printing no copy may stay ticked, so a ticked copy found below implies that Imprimir
    // is ticked. As setChecked emits no clicked, this does not call the method again.
    if (!imprimir) copia->setChecked(false);
  }
  const bool copias =
      chkBorrador_->isChecked() || chkInteresado_->isChecked() || chkAdministracion_->isChecked();
  // There must be something to do: Grabar alone is enough, Imprimir needs at least one copy.
  // Imprimir by itself leaves Aceptar disabled; Imprimir with Borrador enables it.
  cmdAceptar_->setEnabled(chkGrabar_->isChecked() || (imprimir && copias));
  if (copias) cmdOpcImp_->setEnabled(true);
  txtFechaPresentacion_->setEnabled(copias);
  labelFechaPresentacion_->setEnabled(copias);
  // Today's date with a copy ticked, the empty date with none.
  txtFechaPresentacion_->setText(copias ? FechaPantalla(Hoy()) : FechaVacia());
}

// The box has already changed when clicked arrives, so isChecked gives the new state: ticking asks
// for the file, unticking asks nothing.
void frmImprimirGrabar_718::chkGrabar_Click() {
  if (chkGrabar_->isChecked()) {
    frmSelFichero_718 eleccion(this);
    // A dialog is placed in screen coordinates, hence mapToGlobal. It is centred on the left
    // frame's width, counted from the window's left edge, and level with the frames' top. With a
    // frame 240 pixels wide and a dialog of 400, x is (240 - 400) / 2 = -80, which is 80 pixels
    // left of the window.
    eleccion.move(mapToGlobal(
        QPoint((shpMarco1_TipoPre_->width() - eleccion.width()) / 2, shpOpcionesImp_->y())));
    eleccion.labelDescripcionRuta()->setText(Texto(291));
    eleccion.lblTitulo()->setText(Texto(292));
    eleccion.exec();
    // A cancelled choice leaves no file to write: the box is unticked, so
    // that Aceptar cannot write to a path the user did not choose.
    if (objSelFichero().cancelar) chkGrabar_->setChecked(false);
  }
  PresentarBotones();
}

// Accepting the printer dialog starts the operation at once, without Aceptar; cancelling it does
// nothing more.
void frmImprimirGrabar_718::cmdOpcImp_Click() {
  if (!DialogoImpresora(*impresora_, this)) return;
  impresoraElegida_ = true;
  // Clears the mark on the way out even when RealizarOperacion throws, since the fault is caught
  // further up, in AtenderEvento. A mark left set would make a later Aceptar look like a printer
  // just chosen.
  struct Olvidar {
    bool& elegida;
    ~Olvidar() { elegida = false; }
  } olvidar{impresoraElegida_};
  RealizarOperacion();
}

void frmImprimirGrabar_718::NuevaImpresora() {
  // The previous QPrinter is destroyed here, and the settings chosen for it go too: keep no
  // reference to *impresora_ across this call.
  impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  PrepararImpresora(*impresora_, Texto(kNombrePdf));
}

// Tells the fault first and then leaves the window, by the table the missing row belonged to.
void frmImprimirGrabar_718::FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) {
  InformarFilaEliminada(objectName(), evento, fallo, false);
  // Back to the returns window, which shows the returns left; with the
  // declarant gone too, to the main window.
  if (fallo.Tabla() == Kendrum::kTablaDeclarante)
    Descargar();
  else
    CerrarVentana(1);
}

// A mode other than 1 does nothing. With ProcImprimir at 1 the returns window is opened by its
// registered name, and the return keeps Descargar from running as well; otherwise the window just
// closes.
void frmImprimirGrabar_718::CerrarVentana(int modo) {
  if (modo != 1) return;
  if (objImprGrabar().ProcImprimir == 1) {
    Cambiar(QStringLiteral("frmDeclaraciones_718"));
    return;
  }
  Descargar();
}
