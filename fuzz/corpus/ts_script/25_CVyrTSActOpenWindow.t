CQelTSTrigger
{
    tid = "25";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOpenWindow
            {
                show = "1";
                taid = "255";
                tblidx = "-1";
                wtype = "1";
            }
        }
    }
}
