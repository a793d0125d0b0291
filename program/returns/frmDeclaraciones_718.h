#pragma once
// The returns window: the current declarant's returns in a list, the header
// editor of one return (new, edit, copy), the commands on the selected return
// and its results and details panels. Its state is the current return's
// Modo; every hand-over to another window is made by that window's name.
//
// Members live in files named after their part: _Lista (list, selection and
// header boxes), _Comandos (modes and commands), _Selectores (pickers),
// _Resultados (the two panels).

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/returns/PeticionDetalles.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/VentanaMDI.h"

class QPrinter;
class QTreeWidget;
class QTreeWidgetItem;

class frmDeclaraciones_718 : public VentanaMDI {
  Q_OBJECT

 public:
  explicit frmDeclaraciones_718(QWidget* padre = nullptr);

  // Reloads the declarant's returns, selects one and copies it into the
  // current return.
  void RellenarListaDeclaraciones();

  // A header the user changed asks before it is thrown away (text 839);
  // a refusal keeps it.
  bool ConfirmarSalida() override;

  // The pop-up list's choice of a period or a type.
  void SelValorLista(QTreeWidget* lista);

 protected:
  void CerrarConMarco() override;
  void Form_Activate() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The list again and the window browsing it; with the declarant gone too,
  // the window goes.
  void FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) override;

 private:
  // Action codes of EjecutarAccion.
  enum Accion : int32_t {
    kCerrar = 1,
    kEditarDeclarante = 2,
    kAceptar = 3,
    kSoporte = 6,
    kImportar = 7,
    kCerrarPanel = 8,
    kImprimirListado = 9,
  };

  template <class T>
  T* Control(const char* nombre) const {
    return Hijo<T>(this, nombre);
  }
  QWidget* Control(const char* nombre) const { return Control<QWidget>(nombre); }
  QTreeWidget* Lista() const;
  // Connects a button's click to `accion` under the top-level fault path.
  template <class F>
  void AlPulsar(const char* boton, F accion);
  void Conectar();
  void Cargar();

  // The list and the header boxes.
  void InicializarLista();
  void MedirControles();
  void AjustarAnchoLista();
  void CargarDeclaracionSeleccionada();
  void MostrarDatosDeclaracion();
  void PrepararCabecera();
  void SugerirSecuencia();
  void ColocarMarcoNueva();
  void RefrescarModo();
  // True in the modes that edit the header (new, edit, copy).
  bool EditandoCabecera() const;
  // In those modes, the header boxes into the current return as they stand.
  void RecogerCabecera();
  // The header editor has opened: the boxes as the program filled them are
  // the current return's, no change of the user's yet, and the keyboard
  // starts in the year.
  void AbrirCabecera();
  // The year, the first box every header mode lets the user change, takes
  // the focus.
  void EnfocarCabecera();
  void CancelarEdicion();
  // The window is left while a header may be open: the header goes as
  // Cancelar throws it away, once a changed one was allowed to go. False
  // when the user kept it.
  bool DejarCabecera();
  // The list takes the focus when it shows and has lines.
  void EnfocarLista();
  void lsvDeclaraciones_ItemClick();
  int32_t ClaveSeleccionada() const;

  // Modes and commands.
  void MostrarModo();
  // The window's width in twips: wider while the results panel is shown.
  void PonerAncho(int twips);
  void AñadirCaptions();
  void EjecutarAccion(int32_t accion);
  void Aceptar();
  void AceptarCopia();
  void AbrirDeclarados();
  void CerrarVentana();
  void EditarDeclarante();
  void Soporte();
  void Importar();
  void cmdCrear_Click();
  void cmdCopiar_Click();
  void cmdAbrirD_Click();
  void cmdBorrarD_Click();
  void cmdEnvTel_Click();
  // Unloads this window and opens `nombre`; a name no window is registered
  // under is fault 429, raised before anything changes.
  void Entregar(const QString& nombre);

  // Pickers.
  void picPeriodo_Click();
  void picTipo_Click();
  void AbrirListaEmergente(QWidget* selector, const QString& clave, const QString& columna,
                           int16_t anchoColumna, int16_t altoLista, const QString& actual);

  // Results and details panels.
  void cmdResultados_Click();
  void cmdDetalles_Click();
  void RellenarResultados();
  void RellenarDetalles();
  // The panel on show takes the keyboard: the results panel in its first
  // button, the details panel in its first range box open to input, or with
  // none open (a return without records) in its Cerrar. The button that
  // opened the panel hides with the list's commands, which would hand the
  // focus on to "Editar declarante".
  void EnfocarPanel();
  void ImprimirResultados();
  // One page on `impresora` showing the window as it stands, its texts as
  // texts.
  void ImprimirVentana(QPrinter& impresora);
  void ConstruirPeticionDetalles();
  void ConectarRangos();
  PeticionDetalles::Rango LeerRango(int seccion) const;
  void CorregirRango(int seccion, bool desde);
  void cmdGrabarDet_Click();
  // Builds the request; false, after saying there is nothing to list (text
  // `idNada`), when no range asks for a record.
  bool HayDetallesPedidos(int idNada);
  void cmdImprimirDet_Click();
  void ImprimirListado();
  void SoloLectura();

  // The list's width in twips as the columns made it, and with room for a
  // scroll bar.
  int32_t anchoLista_ = 0;
  int32_t AnchoListaAmpliada = 0;
  int32_t CodDeclaOrigen = 0;
  Kendrum::Valor vBufferDetalles;
  // True while the list is refilled and the window selects a line itself.
  bool rellenando_ = false;
};
