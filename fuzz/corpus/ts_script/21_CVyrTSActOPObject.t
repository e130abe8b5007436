CQelTSTrigger
{
    tid = "21";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOPObject
            {
                apply = "1";
                taid = "255";
                tblidx = "-1";
                time = "0";
            }
        }
    }
}
