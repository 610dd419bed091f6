// Keeps the renderer library non-empty before its routines land.
namespace render_anchor { int unused = 0; }
