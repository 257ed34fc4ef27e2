// The translation unit that owns the precompiled Qt headers every Qt target
// of the suite reuses (gravix_precompile_qt_headers()).
