// The returns window's two pickers (period and type) and the pop-up list's
// choice handed back to it.
#include <QLineEdit>
#include <QTreeWidget>

#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ConsultasListas.h"
#include "program/shell/listas/frmContenedorLista_718.h"

void frmDeclaraciones_718::AbrirListaEmergente(QWidget* selector, const QString& clave,
                                               const QString& columna, int16_t anchoColumna,
                                               int16_t altoLista, const QString& actual) {
  // Just under the picker's row of the header editor.
  const QWidget* nueva = Control("frmNue");
  const QPoint sitio(nueva->x() + selector->x(), nueva->y() + selector->y() + Pixeles(950));
  frmContenedorLista_718::Mostrar(this, mapToGlobal(sitio), clave, columna, anchoColumna, 250,
                                  altoLista, actual,
                                  [this](QTreeWidget* lista) { SelValorLista(lista); });
}

void frmDeclaraciones_718::picPeriodo_Click() {
  // The return's own month or quarter is chosen beforehand.
  const QString periodo = Control<QLineEdit>("txtPeriodo")->text();
  AbrirListaEmergente(Control("picPeriodo"), QStringLiteral("Periodo"), QStringLiteral("Periodo"),
                      1400, 1500,
                      CodigoPeriodoLista(NumeroPeriodo(periodo), PeriodicidadPeriodo(periodo)));
}

void frmDeclaraciones_718::picTipo_Click() {
  AbrirListaEmergente(Control("picTipo"), QStringLiteral("Tipo"), QStringLiteral("Tipo"), 2000, 700,
                      CodigoTipoDecl(Control<QLineEdit>("txtTipo")->text()));
}

void frmDeclaraciones_718::SelValorLista(QTreeWidget* lista) {
  AtenderEvento(objectName(), objectName() + QStringLiteral(".SelValorLista"), [this, lista] {
    const QString clave = Tag(lista).toUpper();
    const QTreeWidgetItem* elegido = lista->currentItem();
    const QString texto = elegido ? elegido->text(0).toUpper() : QString();
    if (clave == u"PERIODO") {
      Control<QLineEdit>("txtPeriodo")->setText(texto);
      frmContenedorLista_718::Instancia()->close();
    } else if (clave == u"TIPO") {
      Control<QLineEdit>("txtTipo")->setText(texto);
      auto* anterior = Control<QLineEdit>("txtDeclAnt");
      const bool conAnterior = !texto.trimmed().isEmpty();
      anterior->setEnabled(conAnterior);
      PonerColorFondo(anterior, ColorClasico(conAnterior ? 0xFFFFFF : 0xE0E0E0));
      if (!conAnterior) {
        // An ordinary return has no previous one; its box, now off, is no
        // longer taken.
        anterior->clear();
        cListaDeclaraciones& decl = objListaDeclaraciones();
        if (decl.DeclAnterior != 0) decl.Modificado = true;
        decl.DeclAnterior = 0;
      }
      frmContenedorLista_718::Instancia()->close();
      SeleccionarTexto(anterior);
      (conAnterior ? static_cast<QWidget*>(anterior) : Control("txtSECDECI"))->setFocus();
    }
    // The choice reaches the current return; choosing what it held already
    // changes nothing.
    RecogerCabecera();
  });
}
