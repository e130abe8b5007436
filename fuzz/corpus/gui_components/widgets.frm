dialog Main
{
    x = 10; y = 10; width = 300; height = 200;
    titlebar = 1; titlebar_width = 300; titlebar_height = 20; dynamic = 1;
    frame Back { width = 300; height = 200; surface_file = "none.srf"; surface = "back"; }
    anipanel Blink { width = 12; height = 12; delta = 0; }
    combobox Region { x = 10; y = 30; width = 100; height = 20; list_height = -40; margin_x = 500;
                      combo_button_width = 99999; item = "uno"; item = "dos"; disable_staticbox = 1; visiblecount = 0; }
    inputbox Name { x = 10; y = 60; width = 120; height = 20; maxlength = -5; password_mode = 1; text = "ab\xC3"; }
    outputbox Log { x = 10; y = 90; width = 200; height = 60; maxline = 0; vertical_scroll = 1; scrollbar_width = -3; }
    mdstaticbox Info { width = 100; height = 50; text = "a\nb"; text = "c"; font_index = 7; text_forcexy = 1; }
    sliderbar Volume { width = 100; height = 10; min = 50; max = 10; value = 1000; orientation = "vertical"; slider_width = 400; }
    tabbutton Tabs { width = 200; height = 20; tabtext = "uno"; tabtext = "dos"; initindex = 9; tab_unsel_width = -1; }
    balloonbox Talk { width = 80; height = 30; margin_x = 3; text = "hola"; }
}
