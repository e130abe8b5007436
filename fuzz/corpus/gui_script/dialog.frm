dialog Main
{
    x = 10;
    width = 200 + 24;
    button Close { text = "Close ""now"""; visible = 1; }
    panel { staticbox { text = "100"; } }
}
style = 1;
