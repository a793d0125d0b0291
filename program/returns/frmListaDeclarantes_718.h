#pragma once
// The list of every declarant, from which the user opens one in the returns
// window or deletes one with all its returns, as the current declarant's
// AbrirBorrar chose before the window was shown. Two labels above the list
// act as its sortable headings; the close box does what Cancelar does.

#include <functional>

#include "program/returns/TablaDeclarantes.h"
#include "program/shell/ventanas/VentanaMDI.h"

class QTreeView;

class frmListaDeclarantes_718 : public VentanaMDI {
  Q_OBJECT

 public:
  explicit frmListaDeclarantes_718(QWidget* padre = nullptr);

 protected:
  void CerrarConMarco() override;
  void Form_Activate() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The declarant chosen was deleted by another copy of the program: the
  // list again, as it is now.
  void FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) override;

 private:
  void AñadirCaptions();
  // The list's columns and the designed places of the list, its outline and
  // the headings over columns 3 and 4.
  void InicializarLista();
  void MedirControles();
  void RellenarLista();
  // Widens the list for its scroll bar above nine rows, or restores it.
  void AjustarAnchoLista(int filas);
  void PresentaBotones();
  // 0 accepts, 1 cancels.
  void EjecutarOpcion(int accion);
  // Sorts by a column as text, keeping the selected row in view.
  void Ordenar(TablaDeclarantes::Columna columna);
  // Whether the current row is also selected (the space bar selects it).
  bool ActualSeleccionado() const;
  // What a handler (`procedimiento`) does with a deleted declarant.
  std::function<void(const Kendrum::Fallo&)> AlEliminarse(const char* procedimiento);

  TablaDeclarantes* tabla_ = nullptr;
  QTreeView* lsvDeclarantes_ = nullptr;
  bool desplazados_ = false;
  // The widened sizes, in twips: the list, its outline, the name heading and
  // its frame.
  int anchoLista_ = 0;
  int anchoContorno_ = 0;
  int anchoEtiqueta_ = 0;
  int anchoMarco_ = 0;
};
