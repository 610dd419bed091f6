// Keeps the figure library non-empty before its routines land.
namespace figures_anchor { int unused = 0; }
