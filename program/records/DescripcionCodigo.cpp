/*
 * Fills a list of its own by key, then looks the code up.
 */
#include "program/records/DescripcionCodigo.h"

#include "program/shell/listas/frmContenedorLista_718.h"

QString DescripcionCodigo(const QString& lista, const QString& codigo) {
  frmContenedorLista_718 consulta;
  consulta.InicializarLista(lista);
  return consulta.ListValue(codigo);
}
