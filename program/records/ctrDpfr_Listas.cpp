// The received-invoice panel's two pickers, the means of payment and the
// cash-criterion mark, and the pop-up list's choice handed back to it.
#include <QLineEdit>
#include <QTreeWidget>

#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfr.h"
#include "program/records/ctrDpfr.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"

namespace {
constexpr int16_t kAnchoColumna = 5000;
constexpr int16_t kAnchoBarra = 250;
// The list opens this far right of its picker, just below it.
constexpr int kDesplazamiento = 400;
}  // namespace

void ctrDpfr::AbrirLista(BotonLista* boton, const QString& clave, const QString& columna,
                         int16_t altoLista, const QString& actual) {
  frmContenedorLista_718::Mostrar(
      this, boton->mapToGlobal(QPoint(Pixeles(kDesplazamiento), boton->height())), clave, columna,
      kAnchoColumna, kAnchoBarra, altoLista, actual,
      [this](QTreeWidget* lista) { SelValorLista(lista); });
}

void ctrDpfr::picMP_Click() {
  AbrirLista(picMP_, QStringLiteral("MC"), QStringLiteral("MP"), 1500, txtMPId_->text());
}

void ctrDpfr::picMAR_Click() {
  AbrirLista(picMAR_, QStringLiteral("MAR"), QStringLiteral("MAR"), 500, txtMARId_->text());
}

void ctrDpfr::SelValorLista(QTreeWidget* lista) {
  Atender("SelValorLista", [this, lista] {
    cDeclarado& d = objDeclarado();
    // Every choice counts as a change, the current entry's too.
    d.Modificado = true;
    const QTreeWidgetItem* elegido = lista->currentItem();
    if (!elegido) return;
    const QString clave = Tag(lista).toUpper();
    const QString codigo = CodigoElemento(elegido);
    // The lists' texts carry no code in front: they are shown whole.
    const QString texto = elegido->text(0).toUpper();
    QString* propiedad = nullptr;
    QLineEdit* cajaCodigo = nullptr;
    QLineEdit* cajaTexto = nullptr;
    if (clave == u"MC") {
      propiedad = &objDpfr().MP;
      cajaCodigo = txtMPId_;
      cajaTexto = txtMP_;
    } else if (clave == u"MAR") {
      propiedad = &objDpfr().MAR;
      cajaCodigo = txtMARId_;
      cajaTexto = txtMAR_;
    } else {
      return;
    }
    if (codigo == *propiedad && !cajaTexto->text().isEmpty()) return;
    *propiedad = codigo;
    cajaCodigo->setText(codigo);
    cajaTexto->setText(texto);
  });
}
