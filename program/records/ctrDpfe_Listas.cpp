// ctrDpfe: the three code fields chosen from a pop-up list (property
// situation, means of collection, cash-criterion mark) and the choice the
// list hands back.

#include <QLineEdit>
#include <QTreeWidget>

#include "library/data/Conversiones.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfe.h"
#include "program/records/ctrDpfe.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"

namespace {

constexpr int16_t kAnchoColumna = 5000;
constexpr int16_t kAnchoExtra = 250;
constexpr int16_t kAltoLista = 1500;

}  // namespace

void ctrDpfe::AbrirLista(BotonLista* boton, const QString& clave, QLineEdit* cajaCodigo) {
  // Right under the picker, wherever the panel stands on the screen.
  frmContenedorLista_718::Mostrar(this, boton->mapToGlobal(QPoint(0, boton->height())), clave,
                                  clave, kAnchoColumna, kAnchoExtra, kAltoLista, cajaCodigo->text(),
                                  [this](QTreeWidget* lista) { SelValorLista(lista); });
}

void ctrDpfe::SelValorLista(QTreeWidget* lsvLista) {
  Atender("SelValorLista", [this, lsvLista] {
    cDeclarado& declarado = objDeclarado();
    // Every choice counts as a change, also the choice of the current entry.
    declarado.Modificado = true;
    const QTreeWidgetItem* elegido = lsvLista->currentItem();
    if (!elegido) return;
    cDpfe& d = objDpfe();
    const QString clave = Tag(lsvLista).toUpper();
    const QString codigo = CodigoElemento(elegido);
    // The reference lists carry no code in front of their texts: the
    // description is the whole text.
    const QString descripcion = elegido->text(0).toUpper();
    const auto poner = [&](QString& campo, QLineEdit* cajaCodigo, QLineEdit* cajaDescripcion) {
      if (codigo == campo && !cajaDescripcion->text().isEmpty()) return;
      campo = codigo;
      cajaCodigo->setText(codigo);
      cajaDescripcion->setText(descripcion);
      declarado.Modificado = true;
      InicializarControles();
    };
    if (clave == QStringLiteral("SI")) {
      const float situacion = codigo.toFloat();
      if (!txtSi_->text().isEmpty() && situacion == d.SDI) return;
      d.SDI = situacion;
      txtSi_->setText(Kendrum::TextoNumero(situacion));
      txtSitInm_->setText(descripcion);
      InicializarControles();
    } else if (clave == QStringLiteral("MC")) {
      poner(d.MC, txtMCId_, txtMC_);
    } else if (clave == QStringLiteral("MAR")) {
      poner(d.MAR, txtMARId_, txtMAR_);
    }
  });
}
