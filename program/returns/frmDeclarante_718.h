#pragma once
// The window in which the user types in a new declarant or edits the open one.
// It edits the shared declarant model directly: it shows the model's fields
// when it loads, every edit of a box reaches the model as it is made
// (CamposDeclarante), and the street type and the province are chosen from
// their code lists. Aceptar validates and stores, Cancelar asks before
// throwing changes away; the close box does what Cancelar does, and the
// program's end asks the same question.

#include "program/shell/ventanas/VentanaMDI.h"

class QLineEdit;
class QTreeWidget;
class BotonLista;

class frmDeclarante_718 : public VentanaMDI {
  Q_OBJECT

 public:
  explicit frmDeclarante_718(QWidget* padre = nullptr);

  bool ConfirmarSalida() override;

  // The pop-up code list hands the user's choice here.
  void SelValorLista(QTreeWidget* lsvLista);

 protected:
  void CerrarConMarco() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The declarant deleted by another copy of the program: nothing is
  // stored, and the window goes.
  void FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) override;

 private:
  void AñadirCaptions();
  void MostrarDeclarante();
  // Opens the code list of a picker under it: the list's key, its column's
  // width and the current code's box.
  void AbrirLista(BotonLista* boton, const QString& clave, int16_t anchoColumna, int16_t altoLista,
                  QLineEdit* caja);
  // A street type or province code typed into its box, looked up in its
  // list: a known one is taken (and described), an unknown one gives the box
  // back the model's, with the desktop's beep. True when the box differed
  // from the model. Given `noEsCodigo`, an unknown one stays in its box as
  // typed instead, and raises it.
  bool TomarSiglas(bool* noEsCodigo = nullptr);
  bool TomarProvincia(bool* noEsCodigo = nullptr);
  // Every box into the model as it stands; the code boxes as above.
  void Recoger(bool* noEsCodigo = nullptr);
  // Asks whether the changes are to be thrown away; true when they are.
  bool DescartarCambios();
  // 0 accepts, 1 cancels.
  void TerminarEdicion(int accion);
  // Moves the focus once the focus change now under way has ended.
  void Enfocar(QWidget* control);

  QLineEdit* Caja(const char* nombre) const;
};
