/*
 * Gathers the declarant's and the current return's data and hands them to the writer's free
 * functions, which call back as each file begins and as lines advance. EnviarDeclaracionTelematica
 * drives the telematic run: it fills the run's fields, checks the tax numbers, lets the user
 * choose a path and sets the progress maximum before the writing starts. The chosen path travels
 * through the shared objSelFichero(), and the paths of the files begun collect in
 * FicherosGrabados, which PresentarFicheros takes at the end. Envio() reads the year, period,
 * periodicity and mode from the members, so they must be set before either writing method is
 * called.
 */
#include "program/output/cImprGrabar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include "program/output/soporte/PreguntarNumeroFicheros.h"
#include "program/output/soporte/ValidarNifsErroneos.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/actualizacion/FicherosPresentacion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/ConfirmarSobrescritura.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/seleccion/NombresFichero.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"

namespace {

// The progress window shown without waiting and without its Cancel button:
// the files are always written whole.
void MostrarProgresoSinCancelar() {
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  // A window still visible from the part before is reused where it stands.
  if (!barra.isVisible()) barra.show();
  barra.cmdCancelar()->hide();
  barra.repaint();
}

// repaint() draws at once instead of waiting for the event loop, so the new title shows even while
// the writing holds the thread.
void Titulo(const QString& titulo) {
  BarraDeProgreso().setTitulo(titulo);
  BarraDeProgreso().repaint();
}

// The writer's lines advance the progress window.
void Avanzar(int32_t lineas) { AvanzarProgreso(lineas); }

// The main window takes input again and the progress window goes, however
// the telematic run ends. The writer disables the main window as each file
// begins, after the questions: a window owned by a disabled main window
// would take no answer.
class FinEnvio {
 public:
  FinEnvio() = default;
  ~FinEnvio() {
    BarraDeProgreso().Descargar();
    HabilitarPrincipal();
  }
  FinEnvio(const FinEnvio&) = delete;
  FinEnvio& operator=(const FinEnvio&) = delete;
};

}  // namespace

// Built anew at each call: the first four values come from this object's run fields, the rest from
// the declarant as it stands at that moment.
DatosEnvio cImprGrabar::Envio() const {
  const cDeclarante& declarante = objDeclarante();
  return {.Ejercicio = Ejercicio,
          .Periodo = Periodo,
          .Periodicidad = Periodicidad,
          .ModoPresentacion = ModoPresentacion,
          .NIF = declarante.NIF,
          .nombre = declarante.nombre,
          .NIFRepLegal = declarante.NIFRepLegal,
          .NombrePd = declarante.NombrePd,
          .TelefonoPd = declarante.TelefonoPd};
}

DeclaracionEnvio cImprGrabar::Declaracion() {
  const cListaDeclaraciones& d = objListaDeclaraciones();
  return {.CodDecla = d.CodDecla,
          .SECDECI = d.SECDECI,
          .Complementaria = d.Complementaria,
          .Sustitutiva = d.Sustitutiva,
          .DeclAnterior = d.DeclAnterior};
}

// Title 421 stands until the writer begins the file, then 420 replaces it. The leading :: is
// needed, because the member of the same name would otherwise hide the free function.
void cImprGrabar::GrabarDeclaracionesParaEnvioFicheroUnico() {
  Titulo(Texto(421));
  const SeguimientoEscritura seguimiento{
      .alEmpezarFichero = [](const QString&) { Titulo(Texto(420)); }, .alAvanzar = Avanzar};
  ::GrabarDeclaracionesParaEnvioFicheroUnico(Envio(), Declaracion(), objSelFichero().RutaFichero,
                                             seguimiento);
}

bool cImprGrabar::GrabarDeclaracionesParaEnvioFicheroTelematico() {
  // A copy is needed: the callback below overwrites RutaFichero with each part's path, while the
  // part names must still be built from the path the user chose.
  const QString base = objSelFichero().RutaFichero;
  // Cleared before the questions, so a declined run leaves an empty list and not the files of the
  // run before.
  FicherosGrabados.clear();
  QApplication::processEvents();
  // Files already there are replaced only when the user says so: the one
  // file before it is written, the parts once the split is accepted.
  if (NumeroFicherosTelematicos(objListaDeclaraciones().NoDeclarados) <= 1 &&
      !ConfirmarSobrescritura({base}))
    return false;
  // The writer calls this with the number of parts, and false stops it. For 3 parts the names
  // numbered 1 to 3 go into one single question about replacing.
  const auto confirmarPartes = [&base](int32_t ficheros) {
    if (!PreguntarNumeroFicheros(ficheros)) return false;
    QStringList partes;
    for (int32_t k = 1; k <= ficheros; ++k)
      partes << NombreFicheroNumerado(base, static_cast<int16_t>(k));
    return ConfirmarSobrescritura(partes);
  };
  const SeguimientoEscritura seguimiento{.alEmpezarFichero =
                                             [this](const QString& ruta) {
                                               FicherosGrabados << ruta;
                                               // After three parts the shared selection names the
                                               // third.
                                               objSelFichero().RutaFichero = ruta;
                                               DeshabilitarPrincipal();
                                               MostrarProgresoSinCancelar();
                                               Titulo(Texto(422) + QFileInfo(ruta).fileName());
                                               // Lets the window just shown be drawn before the
                                               // rows of this file are written.
                                               QApplication::processEvents();
                                             },
                                         .alAvanzar = Avanzar};
  return ::GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), Declaracion(), base,
                                                         confirmarPartes, seguimiento);
}

bool cImprGrabar::EnviarDeclaracionTelematica(QWidget* ventana) {
  const cListaDeclaraciones& declaracion = objListaDeclaraciones();
  Ejercicio = declaracion.Ejercicio;
  Periodo = declaracion.Periodo;
  Periodicidad = declaracion.Periodicidad.toShort();
  NoSeq = declaracion.NumDecla != 0;
  ModoPresentacion = 0;
  // Envio() already depends on the fields set above. A refusal here leaves before FinEnvio exists,
  // so the progress window is not touched.
  if (!ValidarNifsErroneos(Envio(), declaracion.CodDecla)) return false;

  cSelFichero& seleccion = objSelFichero();
  seleccion.RutaPorDefecto = RutaPorDefectoEnvioTelematico(Ejercicio, Periodo);
  // From here a cancelled choice, a declined question and a thrown fault all pass through this
  // object's destructor.
  const FinEnvio fin;
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  // Centres the bar over the window: with the window's centre at (800, 500) on the screen and a
  // bar of 400 by 100, whose own centre is (199, 49), it moves to (601, 451).
  if (ventana) barra.move(ventana->mapToGlobal(ventana->rect().center()) - barra.rect().center());
  barra.setTitulo(Texto(346));
  {
    frmSelFichero_718 eleccion(ventana);
    eleccion.labelDescripcionRuta()->setText(Texto(294));
    eleccion.exec();
  }
  // The result of exec() is not used; the dialog's outcome is read from the shared selection.
  if (seleccion.cancelar) return false;

  const int32_t registros = declaracion.NoDeclarados;
  // One step per record and one per file: 500 records in one file give 501. The lower limit of 1
  // keeps the maximum above 0 for a return without records.
  ProgresoMaximo = registros + std::max(NumeroFicherosTelematicos(registros), 1);
  if (!GrabarDeclaracionesParaEnvioFicheroTelematico()) return false;
  // The main window takes input again before the page opens or the files
  // are told.
  BarraDeProgreso().Descargar();
  // FinEnvio repeats both calls when the function returns, so each must bear being called twice in
  // a row.
  HabilitarPrincipal();
  PresentarFicheros(ventana, FicherosGrabados, false);
  return true;
}
