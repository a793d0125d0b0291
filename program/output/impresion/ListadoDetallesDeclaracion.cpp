#include "program/output/impresion/ListadoDetallesDeclaracion.h"

#include <QDateTime>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <limits>

#include "library/data/Conversiones.h"
#include "program/output/impresion/CargaDatosImpresion.h"
#include "program/output/impresion/LineasEnFlujo.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/seleccion/cSelFichero.h"

namespace {

// The PDF file offered for the listing, named in the interface language.
constexpr int kPdfDetalles = 843;
constexpr int kTituloImprimiendo = 419;
constexpr int kTituloGrabando = 420;

CabeceraListado CabeceraActual() {
  const cDeclarante& declarante = objDeclarante();
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  CabeceraListado cabecera;
  cabecera.NIF = declarante.NIF;
  cabecera.nombre = declarante.nombre;
  cabecera.Ejercicio = decl.Ejercicio;
  cabecera.Periodo = decl.Periodo;
  cabecera.Periodicidad = Kendrum::CInt(Kendrum::Valor(decl.Periodicidad));
  cabecera.SECDECI = decl.SECDECI;
  cabecera.Complementaria = decl.Complementaria;
  cabecera.Sustitutiva = decl.Sustitutiva;
  cabecera.DeclAnterior = decl.DeclAnterior;
  cabecera.Momento = QDateTime::currentDateTime();
  return cabecera;
}

// While a long listing is made the progress window shows how far it got
// and the program keeps painting; the main window takes no input meanwhile.
// The window goes and the main window takes input again however the listing
// ends. A short listing is made without it.
class ProgresoListado {
 public:
  ProgresoListado(const Kendrum::Valor& peticion, int idTitulo) {
    const int64_t lineas = ContarLineasDetalle(objListaDeclaraciones().CodDecla, peticion);
    mostrado_ = lineas >= kLineasListadoLargo;
    if (!mostrado_) return;
    // The count is read before the listing, which may find a line more or
    // less: the bar stops short of its end until the listing ends.
    ProgresoMaximo =
        static_cast<int32_t>(std::min<int64_t>(lineas + 1, std::numeric_limits<int32_t>::max()));
    frmBarraDeProgreso_718& barra = BarraDeProgreso();
    if (QWidget* ventana = VentanaPropietaria())
      barra.move(ventana->mapToGlobal(ventana->rect().center()) - barra.rect().center());
    barra.setTitulo(Texto(idTitulo));
    DeshabilitarPrincipal();
    barra.show();
    // The listing is written whole or not at all: nothing to cancel.
    if (auto* cancelar = barra.findChild<QPushButton*>(QStringLiteral("cmdCancelar")))
      cancelar->hide();
    barra.repaint();
  }
  ~ProgresoListado() {
    if (!mostrado_) return;
    BarraDeProgreso().Descargar();
    HabilitarPrincipal();
  }
  ProgresoListado(const ProgresoListado&) = delete;
  ProgresoListado& operator=(const ProgresoListado&) = delete;

  std::function<void(int32_t)> Aviso() {
    return [this](int32_t lineas) { Avanzar(lineas); };
  }

 private:
  static constexpr int64_t kLineasListadoLargo = 5000;

  void Avanzar(int32_t lineas) const {
    if (mostrado_) AvanzarProgreso(std::clamp(ProgresoMaximo - 1 - ProgresoActual, 0, lineas));
  }

  bool mostrado_ = false;
};

}  // namespace

void ImprimirListadoDeclaracion(const Kendrum::Valor& peticion) {
  ComandoImprimir(QPrinter::HighResolution, Texto(kPdfDetalles), VentanaPropietaria(),
                  [&peticion](QPrinter& elegida) {
                    ProgresoListado progreso(peticion, kTituloImprimiendo);
                    LineasEnFlujo lineas(objListaDeclaraciones().CodDecla, peticion, false,
                                         progreso.Aviso());
                    ImprimirListadoDetalles(elegida, CabeceraActual(), peticion, lineas);
                  });
}

void GrabarDetallesDeclaracion(const Kendrum::Valor& peticion) {
  ProgresoListado progreso(peticion, kTituloGrabando);
  LineasEnFlujo lineas(objListaDeclaraciones().CodDecla, peticion, true, progreso.Aviso());
  GrabarDetalles(objSelFichero().RutaFichero, CabeceraActual(), peticion, lineas);
}
