# The game's screens as the window checks know them: the colours of a few
# points (see window-picture) of a window of the canvas's own size, chosen
# where they show the screen only once it takes touches. The menu's bars and
# the options' lines are drawn only then; the card's bottom corners stay
# white until its iris has opened all the way; the question's card is this
# dark, with the bubble over this point, only once the keeper has come to
# rest.
MAIN_MENU="470,224=89B433 470,524=89B433 560,405=86B130"
OPTIONS="300,450=FFF6DF 146,400=438398 40,740=77A31F"
MUSIC_ON="578,154=332630 587,148=FFF6DF"
MUSIC_OFF="587,148=352731 578,154=FFF6DF"
CARD="200,200=FFF6DF 400,430=D2E8EA 5,762!=FFFFFF~8 1018,762!=FFFFFF~8"
QUESTION="200,200=777368~8 300,280=FFFAEC"
FIRST_PAGE="160,660=FFF6DF 860,660=FFF6DF 146,400=438398 60,300=000000"
