#include "program/output/ejecucion/frmValidacionFichero_718.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/CopiasConSello.h"
#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/ResultadosEjecucion.h"
#include "program/output/ejecucion/SalidaEjecucion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/shell/actualizacion/FicherosPresentacion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/ConfirmarSobrescritura.h"
#include "program/shell/dialogos/DialogoArchivo.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/NombresFichero.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"

VERTALO_REGISTRAR_VENTANA(frmValidacionFichero_718, "frmValidacionFichero_718")

namespace {

using Tipo = Disposicion::Tipo;

const QString kNombre = QStringLiteral("frmValidacionFichero_718");

constexpr int kAncho = 9600;  // twips
constexpr int kAlto = 6840;
constexpr int kArribaResultados = 3840;
// Below the counters and the line that names the error file.
constexpr int kArribaBotones = 6120;
constexpr int kArribaOpciones = 2250;

constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclarado", Tipo::Etiqueta, 240, 120, 9120, 285, 318},
    {"shpMarco1_TipoPre", Tipo::Forma, 120, 480, 9360, 1320},
    {"lblFichAVal", Tipo::Etiqueta, 240, 570, 9120, 255, 406},
    {"lblFicheroDesVal", Tipo::Etiqueta, 240, 1920, 9120, 255, 407},
    {"lblTitRuta", Tipo::Etiqueta, 240, 2700, 1800, 285, 410},
    {"lblRuta", Tipo::Etiqueta, 2100, 2700, 6600, 285},
    {"cmdRuta", Tipo::Boton, 8760, 2670, 600, 345},
    {"lblRegVal", Tipo::Etiqueta, 240, 3150, 9120, 255, 411},
    {"lblTitResultados", Tipo::Etiqueta, 240, 3450, 9120, 285, 305},
    {"cmdEditarErrores", Tipo::Boton, 240, kArribaBotones, 3000, 405, 298},
    {"cmdValidar", Tipo::Boton, 3600, kArribaBotones, 2160, 405, 318},
    {"cmdCerrar", Tipo::Boton, 5880, kArribaBotones, 1680, 405, 197},
};

// The validation's title, which the window's title label and its messages
// about the file chosen share; a label shows no access key.
QString TituloValidacion() { return Texto(318).remove(u'&'); }

// The file-choice control: right of the file frame's left edge, below its
// title.
constexpr int kControlIzquierda = 1400;
constexpr int kControlAlto = 600;

// The main window back, the progress window closed and the pointer restored
// however the CD/DVD copy ends.
class PrincipalOcupado {
 public:
  PrincipalOcupado() { DeshabilitarPrincipal(); }
  ~PrincipalOcupado() {
    BarraDeProgreso().Descargar();
    ProgresoMaximo = 0;
    HabilitarPrincipal();
    PunteroNormal();
  }
  PrincipalOcupado(const PrincipalOcupado&) = delete;
  PrincipalOcupado& operator=(const PrincipalOcupado&) = delete;
};

}  // namespace

frmValidacionFichero_718::frmValidacionFichero_718(QWidget* padre) : VentanaEjecucion(padre) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  cSelFichero& seleccion = objSelFichero();
  if (seleccion.RutaPorDefecto.isEmpty()) seleccion.RutaPorDefecto = RutaPorDefectoValidacion();
  const auto* marco = Hijo<QWidget>(this, "shpMarco1_TipoPre");
  const auto* titulo = Hijo<QWidget>(this, "lblFichAVal");
  ctrSelFichero_ = new ctrSelFichero(this);
  ctrSelFichero_->setObjectName(QStringLiteral("ctrSelFichero"));
  objGeneral().ctlSelFichero = ctrSelFichero_;
  ctrSelFichero_->setGeometry(marco->x() + Pixeles(kControlIzquierda),
                              titulo->geometry().bottom() + 1, ctrSelFichero_->width(),
                              Pixeles(kControlAlto));
  ctrSelFichero_->show();

  chkTelematica_ = new QCheckBox(this);
  chkTelematica_->setObjectName(QStringLiteral("chkTelematica"));
  chkTelematica_->setGeometry(RectanguloTwips(240, kArribaOpciones, 4440, 315));
  chkDVD_ = new QCheckBox(this);
  chkDVD_->setObjectName(QStringLiteral("chkDVD"));
  chkDVD_->setGeometry(RectanguloTwips(4800, kArribaOpciones, 4560, 315));
  chkDVD_->setEnabled(false);
  lblTitRuta_ = Hijo<QLabel>(this, "lblTitRuta");
  lblRuta_ = Hijo<QLabel>(this, "lblRuta");
  lblRuta_->setFrameShape(QFrame::Panel);
  lblRuta_->setFrameShadow(QFrame::Sunken);
  cmdRuta_ = Hijo<QPushButton>(this, "cmdRuta");
  cmdRuta_->setText(QStringLiteral("..."));
  PrepararEjecucion(kArribaResultados, ctrSelFichero_, Hijo<QPushButton>(this, "cmdCerrar"),
                    Hijo<QPushButton>(this, "cmdEditarErrores"));
  cmdValidar_ = Hijo<QPushButton>(this, "cmdValidar");

  const auto atender = [this](QAbstractButton* boton, const char* evento, auto cuerpo) {
    const QString lugar = kNombre + u'.' + QString::fromLatin1(evento);
    connect(boton, &QAbstractButton::clicked, this,
            [lugar, cuerpo] { AtenderEvento(kNombre, lugar, cuerpo); });
  };
  atender(cmdValidar_, "cmdValidar_Click", [this] { cmdValidar_Click(); });
  atender(cmdRuta_, "cmdRuta_Click", [this] { cmdRuta_Click(); });
  atender(chkDVD_, "chkDVD_Click", [this] { Opcion_Click(chkDVD_, chkTelematica_); });
  atender(chkTelematica_, "chkTelematica_Click", [this] { Opcion_Click(chkTelematica_, chkDVD_); });
  // A file chosen is prepared at once, after the place of the closed file
  // dialog is repainted.
  connect(ctrSelFichero_, &ctrSelFichero::RutaElegida, this, [this] {
    QCoreApplication::processEvents();
    AtenderEvento(kNombre, kNombre + QStringLiteral(".HabilitarDVD"), [this] { HabilitarDVD(); });
  });

  PonerRotulos();
  AplicarEstilo(this);
  // The destination's button was laid out before the options: Tab reaches it
  // after them, as the window reads, and the commands come last.
  setTabOrder(chkTelematica_, chkDVD_);
  setTabOrder(chkDVD_, cmdRuta_);
  BotonesAlFinal(cmdValidar_);
  HabilitarRuta();
  AtenderEvento(kNombre, kNombre + QStringLiteral(".Form_Load"), [this] { HabilitarDVD(); });
}

frmValidacionFichero_718::~frmValidacionFichero_718() = default;

void frmValidacionFichero_718::PonerRotulos() {
  setWindowTitle(Texto(297));
  Disposicion::PonerRotulos(this, kControles);
  // The title shares the command's caption.
  Hijo<QLabel>(this, "lblTitDeclarado")->setText(TituloValidacion());
  chkDVD_->setText(Texto(409));
  chkTelematica_->setText(Texto(408));
}

void frmValidacionFichero_718::HabilitarDVD() {
  elegida_ = ctrSelFichero_->RutaFichero();
  preparada_.clear();
  conversion_.reset();
  // A missing file, or one that is not text, is not prepared: Validar tells
  // it.
  if (!QFileInfo(elegida_).isFile() || !FicheroTexto(elegida_)) return;
  conversion_ = std::make_unique<CarpetaConversion>(CarpetaArchivosPrograma());
  preparada_ = PrepararFicheroImportacion(elegida_, objImportacion(), conversion_->Ruta());
  if (preparada_.isEmpty()) return;
  chkDVD_->setEnabled(OfrecerCopiaDVD(ContarLineas(preparada_)));
}

void frmValidacionFichero_718::ComoAlAbrir() {
  // The options asked for the file run; the CD/DVD copy is offered again by
  // the size of the file chosen, once it is prepared.
  chkTelematica_->setChecked(false);
  chkDVD_->setChecked(false);
  chkDVD_->setEnabled(false);
  HabilitarRuta();
}

void frmValidacionFichero_718::Opcion_Click(QCheckBox* marcada, QCheckBox* otra) {
  if (marcada->isChecked()) otra->setChecked(false);
  HabilitarRuta();
}

void frmValidacionFichero_718::HabilitarRuta() {
  const bool alguna = chkDVD_->isChecked() || chkTelematica_->isChecked();
  cmdRuta_->setEnabled(alguna);
  lblTitRuta_->setVisible(alguna);
  if (!alguna) lblRuta_->clear();
}

void frmValidacionFichero_718::cmdRuta_Click() {
  DialogoArchivo cmdgBrowser(this, BaseIdioma, Texto(410), QFileInfo(elegida_).absolutePath());
  cmdgBrowser.setObjectName(QStringLiteral("cmdgBrowser"));
  cmdgBrowser.setAcceptMode(QFileDialog::AcceptSave);
  cmdgBrowser.FiltrarFicherosTexto();
  cmdgBrowser.setDefaultSuffix(QStringLiteral("txt"));
  // The files written are asked about when they are written: the telematic
  // copy is written under numbered names, not the one chosen here.
  cmdgBrowser.setOption(QFileDialog::DontConfirmOverwrite);
  if (cmdgBrowser.exec() == QDialog::Accepted && !cmdgBrowser.selectedFiles().isEmpty())
    lblRuta_->setText(cmdgBrowser.selectedFiles().constFirst());
}

void frmValidacionFichero_718::cmdValidar_Click() {
  if (Rotula(cmdValidar_, 197)) {
    Salir();
    return;
  }
  if ((chkDVD_->isChecked() || chkTelematica_->isChecked()) && lblRuta_->text().isEmpty()) {
    MostrarMensaje(Texto(338), Texto(339), kMensajeFallo);
    return;
  }
  if (ValidarFichero() && !lblRuta_->text().isEmpty()) CopiarFichero();
  // The run is over, and with it the converted copy it read; another run
  // prepares the file again.
  conversion_.reset();
  preparada_.clear();
}

bool frmValidacionFichero_718::ValidarFichero() {
  cImportacion& estado = objImportacion();
  estado.ExisDte = false;
  estado.DescartarTotales();
  const QString elegida = ctrSelFichero_->RutaFichero();
  if (elegida.isEmpty() || !QFileInfo(elegida).isFile()) {
    MostrarMensaje(Texto(336), Texto(337), kMensajeFallo);
    return false;
  }
  if (!FicheroTexto(elegida)) {
    MostrarMensaje(MensajeFicheroNoTexto(elegida), TituloValidacion(), kMensajeFallo);
    return false;
  }
  if (FicheroVacio(elegida)) {
    MostrarMensaje(MensajeFicheroVacio(elegida), TituloValidacion(), kMensajeFallo);
    return false;
  }
  cmdValidar_->setEnabled(false);
  VeredictoValidacion veredicto = VeredictoValidacion::Cancelado;
  try {
    // The file may have appeared at the path offered after the window
    // opened; the run reads it as prepared now.
    if (elegida != elegida_ || preparada_.isEmpty()) HabilitarDVD();
    const QString carpeta = CarpetaArchivosPrograma();
    EjecucionLineas ejecucion(ModoEjecucion::Validar, estado, carpeta, objDeclarante().NIF);
    const FinEjecucion fin = Ejecutar(ejecucion, preparada_, Texto(411));
    veredicto = Veredicto(fin, ejecucion.recuento(), estado);
  } catch (const Kendrum::Fallo& fallo) {
    MostrarCasillaAviso = false;
    cmdValidar_->setEnabled(true);
    MostrarMensaje(MensajeFalloEjecucion(fallo, BaseIdioma),
                   EsFalloEscritura(fallo) ? TituloFalloEscritura() : Texto(309), kMensajeFallo);
    Salir();
    return false;
  }
  if (veredicto == VeredictoValidacion::ConFallos) cmdEditarErrores()->setEnabled(true);
  if (veredicto == VeredictoValidacion::TotalesDistintos)
    MostrarMensaje(Texto(340), Texto(341), kMensajeFallo);
  MostrarCasillaAviso = false;
  DejarSoloCerrar(cmdValidar_, 318);
  return veredicto == VeredictoValidacion::Valido;
}

void frmValidacionFichero_718::CopiarFichero() {
  const QString destino = lblRuta_->text();
  try {
    // Files already there are replaced only when the user says so; a
    // destination the copy refuses is told by the copy.
    const QString carpeta = conversion_->Ruta();
    const auto confirmar = [this, &carpeta](const QStringList& rutas) {
      for (const QString& ruta : rutas)
        if (!DestinoAdmitido(ruta, elegida_, carpeta)) return true;
      return ConfirmarSobrescritura(rutas);
    };
    if (chkDVD_->isChecked()) {
      if (!confirmar({destino})) return;
      CopiarParaDVD(destino);
    } else if (chkTelematica_->isChecked()) {
      const cImportacion& estado = objImportacion();
      const int16_t n =
          PartesTelematicas(ContarLineas(FuenteCopias(elegida_, estado.Estatal, carpeta)));
      QStringList partes;
      for (int16_t parte = 1; parte <= n; ++parte) partes << NombreFicheroNumerado(destino, parte);
      if (!confirmar(partes)) return;
      CopiarFicheroConSelloParaTEL(
          elegida_, estado.Estatal,
          [&destino](int16_t parte) { return NombreFicheroNumerado(destino, parte); },
          *estado.Totales(), carpeta);
      // The parts bear other names than the one chosen: they are told.
      PresentarFicheros(this, partes, true);
    }
  } catch (const Kendrum::Fallo& fallo) {
    MostrarMensaje(fallo.Descripcion(), Texto(600), kMensajeFallo);
  }
}

void frmValidacionFichero_718::CopiarParaDVD(const QString& destino) {
  const PrincipalOcupado ocupado;
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  AvisosCopia avisos;
  avisos.alEmpezar = [&barra](int32_t lineas) {
    ProgresoMaximo = lineas;
    barra.setTitulo(Texto(417));
    barra.cmdCancelar()->hide();
    barra.show();
  };
  avisos.alAvanzar = [](int32_t pasos) { AvanzarProgreso(pasos); };
  CopiarFicheroConSelloParaDVD(elegida_, objImportacion().Estatal, destino, conversion_->Ruta(),
                               avisos);
}

void frmValidacionFichero_718::Salir() {
  // The window goes, and with it the lock on the main window's commands,
  // even when the declarant cannot be read again; the fault is told after.
  Descargar();
  VolverAlDeclarante();
}
