CQelTSTrigger
{
    tid = "9";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDrop
            {
                ptype = "1";
                taid = "255";
                tblidx = "-1";
            }
        }
    }
}
