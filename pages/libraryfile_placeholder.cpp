// replaced by the library file component
