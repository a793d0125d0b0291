// The work of Aceptar: the presentation date checked, the ticked copies
// printed, the CD/DVD file written, under the progress window.

#include <QCheckBox>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>

#include <vector>

#include "library/data/Fallo.h"
#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/output/frmImprimirGrabar_718.h"
#include "program/output/impresion/CargaDatosImpresion.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/dialogos/ConfirmarSobrescritura.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/TextoFalloBase.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/seleccion/cSelFichero.h"

namespace {

// No presentation date before the year the form came into force.
constexpr int32_t kPrimeraFecha = 20030101;

struct Ejemplar {
  QCheckBox* casilla;
  int32_t impreso;
  const char* castellano;
  const char* euskera;
};

void AvisoFecha(QWidget* ventana, const QString& texto) {
  QMessageBox aviso(QMessageBox::Warning, Texto(631), texto, QMessageBox::Ok, ventana);
  aviso.setObjectName(QStringLiteral("msgFechaPresentacion"));
  aviso.exec();
}

// The main window takes input again and the progress window goes, however
// the work ends.
class FinOperacion {
 public:
  ~FinOperacion() {
    BarraDeProgreso().Descargar();
    HabilitarPrincipal();
  }
};

}  // namespace

void frmImprimirGrabar_718::RealizarOperacion() {
  const CursorEspera espera;
  if (ValidarFechaPresentacion()) {
    txtFechaPresentacion_->setFocus();
    return;
  }
  objImprGrabar().FechaPresentacion = txtFechaPresentacion_->Text();
  if (!chkImprimir_->isChecked() && !chkGrabar_->isChecked()) return;
  // A file already there is replaced only when the user says so; otherwise
  // nothing is done and the dialog stays for another choice.
  if (chkGrabar_->isChecked() && !ConfirmarSobrescritura({objSelFichero().RutaFichero})) return;
  imprimirAhora_ = chkImprimir_->isChecked() && HayCopias();
  // Without a default printer the copies go where the user says, asked
  // before the main window is disabled; a cancelled dialog prints nothing.
  if (imprimirAhora_ && preguntarImpresora_ && !impresoraElegida_)
    imprimirAhora_ = DialogoImpresora(*impresora_, this);
  if (!imprimirAhora_ && !chkGrabar_->isChecked()) return;
  const FinOperacion fin;
  InicializarBarraDeProgreso(false);
  if (imprimirAhora_) {
    BarraDeProgreso().setTitulo(Texto(419));
    BarraDeProgreso().repaint();
    try {
      ImprimirEjemplares();
    } catch (const Kendrum::Fallo& fallo) {
      // A return deleted meanwhile has no file either.
      if (EsFilaEliminada(fallo)) throw;
      // The copies left are not printed; the file is still written.
      InformarFallo(fallo);
      BarraDeProgreso().Descargar();
      InicializarBarraDeProgreso(true);
    }
  }
  if (chkGrabar_->isChecked()) {
    BarraDeProgreso().setTitulo(Texto(420));
    BarraDeProgreso().repaint();
    try {
      GrabarFicheroDeclaracion();
    } catch (const Kendrum::Fallo& fallo) {
      if (EsFilaEliminada(fallo)) throw;
      InformarFallo(fallo);
    }
  }
}

bool frmImprimirGrabar_718::ValidarFechaPresentacion() {
  const QString fecha = txtFechaPresentacion_->Text();
  if (!EsFechaValida(fecha)) {
    AvisoFecha(this, Texto(630));
    return true;
  }
  if (FechaAAAAMMDD(fecha) < kPrimeraFecha && txtFechaPresentacion_->isEnabled()) {
    // The first date is written day first in both languages.
    AvisoFecha(this, Texto(632).arg(QStringLiteral("01/01/2003")));
    return true;
  }
  return false;
}

void frmImprimirGrabar_718::ImprimirEjemplares() {
  const Ejemplar ejemplares[] = {
      {chkBorrador_, 1, "BORRADOR", "ZIRRIBORRO"},
      {chkInteresado_, 2, "EJEMPLAR PARA EL INTERESADO", "AITORTZAILEARENTZAKO ALEA"},
      {chkAdministracion_, 3, "EJEMPLAR PARA LA ADMINISTRACION", "ADMINISTRAZIOARENTZAKO ALEA"},
  };
  cImprGrabar& estado = objImprGrabar();
  const DatosImpreso datos = CargarDatosImpreso(
      objDeclarante().CODDEC, objListaDeclaraciones().CodDecla, estado.FechaPresentacion);
  std::vector<const Ejemplar*> marcados;
  for (const Ejemplar& e : ejemplares)
    if (e.casilla->isChecked()) marcados.push_back(&e);
  const auto pintar = [&](const Ejemplar& e, Hoja& hoja) {
    estado.Impreso = e.impreso;
    PintarDeclaracion(hoja, datos, QString::fromLatin1(e.castellano),
                      QString::fromLatin1(e.euskera));
    AvanzarProgreso(1);
  };
  if (ImprimeEnPdf(*impresora_)) {
    // Printed to a file, the copies share one document, a page each: a job
    // per copy would leave only the last one in the file.
    ImprimirDocumento(*impresora_, [&](QPainter& pintor, QPagedPaintDevice& dispositivo) {
      Hoja hoja(pintor, dispositivo);
      for (const Ejemplar* e : marcados) {
        if (e != marcados.front()) hoja.NuevaPagina();
        pintar(*e, hoja);
      }
    });
    return;
  }
  for (const Ejemplar* e : marcados) {
    ImprimirDocumento(*impresora_, [&](QPainter& pintor, QPagedPaintDevice& dispositivo) {
      Hoja hoja(pintor, dispositivo);
      pintar(*e, hoja);
    });
  }
}

void frmImprimirGrabar_718::GrabarFicheroDeclaracion() {
  if (!chkGrabar_->isChecked()) return;
  cImprGrabar& estado = objImprGrabar();
  estado.ModoPresentacion = objListaDeclaraciones().CDDVD;
  estado.GrabarDeclaracionesParaEnvioFicheroUnico();
}

bool frmImprimirGrabar_718::HayCopias() const {
  return chkBorrador_->isChecked() || chkInteresado_->isChecked() ||
         chkAdministracion_->isChecked();
}

void frmImprimirGrabar_718::InicializarBarraDeProgreso(bool mantener) {
  if (!mantener) {
    int32_t pasos = 0;
    if (imprimirAhora_)
      for (const QCheckBox* copia : {chkBorrador_, chkInteresado_, chkAdministracion_})
        pasos += copia->isChecked() ? 1 : 0;
    // The file's lines: its declarant record and one per declared record.
    if (chkGrabar_->isChecked()) pasos += objListaDeclaraciones().NoDeclarados + 1;
    ProgresoMaximo = pasos;
  }
  MostrarBarraDeProgreso();
}

void frmImprimirGrabar_718::MostrarBarraDeProgreso() {
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  barra.move(
      mapToGlobal(QPoint((shpMarco1_TipoPre_->width() - barra.width()) / 2, shpOpcionesImp_->y())));
  DeshabilitarPrincipal();
  barra.show();
  barra.cmdCancelar()->hide();
  barra.repaint();
}

void frmImprimirGrabar_718::InformarFallo(const Kendrum::Fallo& fallo) {
  HabilitarPrincipal();
  // A file not written and a print that failed say all themselves; the
  // latter points to the printer options, where a PDF file can be chosen.
  if (EsFalloEscritura(fallo)) {
    MostrarMensaje(fallo.Descripcion(), TituloFalloEscritura(), kMensajeFallo);
    return;
  }
  if (EsFalloImpresion(fallo)) {
    const QString mensaje = MensajeFalloImpresion(*impresora_, CaminoPdf::OpcionesImpresora);
    NuevaImpresora();
    MostrarMensaje(mensaje, TituloFalloImpresion(), kMensajeFallo);
    return;
  }
  const QString base = TextoFalloBase(fallo, BaseIdioma);
  MostrarMensaje(Texto(633) + u'\n' + (base.isEmpty() ? fallo.Descripcion() : base), Texto(277),
                 kMensajeFallo);
}
